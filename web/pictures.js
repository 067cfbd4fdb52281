// The pictures: one canvas per image control, painted from the bitmap the program keeps, and the
// JPEG pictures that the browser decodes for the program.
'use strict';

(() => {
  const page = SprezolinPage;
  const decoded = new Map();  // RGBA pixels waiting for the program to take them, by handle

  page.kinds.image = () => {
    const el = document.createElement('canvas');
    el.className = 'widget image';
    // Out of screen readers' way until it is named (TImage::SetAccessibleName): a picture that is
    // only decoration is left unnamed.
    el.setAttribute('role', 'presentation');
    el.setAttribute('aria-hidden', 'true');
    return el;
  };

  // The program keeps each canvas's picture as R, G, B, A bytes in its own memory; the canvas's
  // ImageData stands on those bytes, so only the changed area is copied, once, by the canvas.
  // It is made again when the memory has grown (it is then a new buffer) or the picture moved.
  // The canvases are kept in the processor's memory (willReadFrequently): WebKit's page process
  // died now and then while a run animated a canvas that it kept for the graphics card.
  page.paint = (handle, at, width, height, left, top, right, bottom) => {
    const canvas = page.element(handle);
    if (!canvas) return;
    const heap = page.memory();
    canvas.context ??= canvas.getContext('2d', { willReadFrequently: true });
    const picture = canvas.picture;
    if (!picture || picture.data.buffer !== heap.buffer || canvas.pictureAt !== at || picture.width !== width ||
        picture.height !== height) {
      canvas.picture = new ImageData(new Uint8ClampedArray(heap.buffer, at, width * height * 4), width, height);
      canvas.pictureAt = at;
    }
    canvas.context.putImageData(canvas.picture, 0, 0, left, top, right - left, bottom - top);
  };

  page.decodeJpeg = async (handle, bytes) => {
    let bitmap;
    try {
      bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/jpeg' }), {
        colorSpaceConversion: 'none',
        premultiplyAlpha: 'none',
      });
    } catch {
      return;  // not a picture the browser can decode: the control stays as it was
    }
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    decoded.set(handle, context.getImageData(0, 0, bitmap.width, bitmap.height).data);
    try {
      page.call('picture_decoded', handle, bitmap.width, bitmap.height);
    } finally {
      decoded.delete(handle);
    }
  };

  page.takePicture = (handle, at) => page.memory().set(decoded.get(handle), at);
})();
