// When a page's first frame is there, as every engine's benchmark counts it: from the start of the
// navigation (performance.timeOrigin, which performance.now() counts from) to the first animation
// frame in which the spring's picture is shown (visible, and drawn in full: every pixel opaque).
// The frame's callback runs once the page's work for that frame is done, before the browser
// paints it; its own timestamp is when the frame was due, and a busy page runs its callbacks well
// after that. Counted so, a load includes fetching and parsing the page's own files.

// The spring's picture, by the name it has for screen readers in the web edition and the still
// window; the blank page's one canvas has it too.
export const SPRING_PICTURE = 'Sprężyna z kulką';

// Runs in the page before its own scripts: notes the 2d context the page makes for a canvas and
// looks at the picture on every animation frame, without making a context itself. Sets
// window.firstFrameMs.
export function watchFirstFrame(name) {
  const contexts = new WeakMap();
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (args[0] === '2d' && context) contexts.set(this, context);
    return context;
  };
  const drawnInFull = (canvas) => {
    const context = contexts.get(canvas);
    if (!context) return false;
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 3; i < data.length; i += 4) if (data[i] !== 255) return false;
    return true;
  };
  const look = () => {
    const picture = document.querySelector(`canvas[aria-label="${name}"]`);
    if (picture?.checkVisibility({ visibilityProperty: true }) && drawnInFull(picture)) {
      window.firstFrameMs = performance.now();
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// The same as a script's text, for a driver that takes a script or a file of the page's folder.
export const watchFirstFrameScript = `(${watchFirstFrame})(${JSON.stringify(SPRING_PICTURE)});\n`;
