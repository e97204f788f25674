// The runtime's asks that the page answers (linked with --js-library, over
// emscripten's own): how many of the screen's pixels the game draws to each
// CSS pixel of its canvas (web/page-screen.js caps it).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: "d",
  emscripten_get_device_pixel_ratio: function () {
    var ratio = window.devicePixelRatio || 1;
    return Module.pixelRatio ? Module.pixelRatio(ratio) : ratio;
  },
});
