// Writes the decimal separators of the languages, from the CLDR data of Node's Intl, as a table
// for the page (web/page.js, decimalSeparator): asking the browser's Intl costs a page some 20 ms
// and 4 MB the first time, for one character.
//   node tools/decimal_separators.mjs <out.js>
// The table, sprezolinDecimalSeparators, holds each language whose separator is not a point, and
// each language-REGION whose separator is not its language's.
import { writeFileSync } from 'node:fs';

import { languageCodes, regionCodes } from './language_tags.mjs';

const [out] = process.argv.slice(2);
const separator = (tag) => new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';
const regions = regionCodes();
const table = {};

// Old codes come back as the tags that replace them, some with a region ("sh" as "sr-ME"): only
// the languages themselves are kept.
const languages = new Set(Intl.NumberFormat.supportedLocalesOf(languageCodes(), { localeMatcher: 'lookup' })
  .filter((tag) => !tag.includes('-')));
for (const language of languages) {
  const own = separator(language);
  if (own !== '.') table[language] = own;
  for (const region of regions) {
    const tag = `${language}-${region}`;
    const its = separator(tag);
    if (its !== own) table[tag] = its;
  }
}
writeFileSync(out, `// From CLDR ${process.versions.cldr} (Node's Intl), by tools/decimal_separators.mjs.\n` +
  `var sprezolinDecimalSeparators = ${JSON.stringify(table)};\n`);
