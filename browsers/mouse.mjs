// The left button pressed at one point and released at another, the pointer moved between them
// in steps, on a driver's mouse: Playwright's (Chromium) and Puppeteer's (Firefox) move alike.
export async function mouseDrag(mouse, from, to, steps = 10) {
  await mouse.move(from.x, from.y);
  await mouse.down();
  await mouse.move(to.x, to.y, { steps });
  await mouse.up();
}
