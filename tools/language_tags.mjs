// The language tags to ask Intl about, for tools/decimal_separators.mjs and its test: every two-
// and three-letter language code, and every region (two letters, and the few numeric ones in
// use); which of them Intl knows is for Intl to say.
const LETTERS = 'abcdefghijklmnopqrstuvwxyz';

export function languageCodes() {
  const codes = [];
  for (const a of LETTERS) for (const b of LETTERS) {
    codes.push(a + b);
    for (const c of LETTERS) codes.push(a + b + c);
  }
  return codes;
}

export function regionCodes() {
  const codes = ['419', '150', '001'];
  for (const a of LETTERS.toUpperCase()) for (const b of LETTERS.toUpperCase()) codes.push(a + b);
  return codes;
}
