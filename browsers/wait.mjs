// Waits for a condition, not for a time: polls until `probe` gives a truthy value or the deadline
// passes, then fails saying what was awaited and what was last seen. A probe that throws (a page
// between two documents, a state in passing) counts as not yet.
export async function until(what, probe, { timeout = 10_000, every = 25 } = {}) {
  const deadline = Date.now() + timeout;
  let last;
  for (;;) {
    try {
      const value = await probe();
      if (value) return value;
      last = describe(value);
    } catch (error) {
      last = `an error: ${error.message}`;
    }
    if (Date.now() > deadline) throw new Error(`waited ${timeout} ms for ${what}; last seen: ${last}`);
    await new Promise((resolve) => setTimeout(resolve, every));
  }
}

function describe(value) {
  try {
    return JSON.stringify(value);
  } catch {
    return String(value);
  }
}
