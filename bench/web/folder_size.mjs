// The bytes of every file in a folder and its subfolders: what a teacher copies or unpacks.
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';

export function folderSize(folder) {
  let bytes = 0, files = 0;
  for (const entry of readdirSync(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    bytes += statSync(path.join(entry.parentPath ?? entry.path, entry.name)).size;
    ++files;
  }
  return { bytes, files };
}
