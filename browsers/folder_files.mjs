// Every file of a folder and its subfolders: its name inside the folder, '/' between the parts
// ('fonts/info-windows.css'), and its path on disk.
import { readdirSync } from 'node:fs';
import path from 'node:path';

export function folderFiles(folder) {
  return readdirSync(folder, { recursive: true, withFileTypes: true }).filter((entry) => entry.isFile()).map((entry) => {
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    return { name: path.relative(folder, file).split(path.sep).join('/'), file };
  });
}
