// The page around the game: the program and the game's files (page-load.js,
// with the loading bar), the player's folder (page-store.js), then the game;
// and what only the page sees (hidden or shown, the browser's back gesture)
// handed to the game. The other page-*.js files each do one thing beside it:
// the loading, the sound, the store, the screen (full screen, landscape), the
// downloads, the offline copy.
//
// The address may carry the game's options: ?seed=4, ?level=2, ?autoplay,
// ?headless (the whole run at once on virtual time, as the desktop's
// --headless; with ?trace it writes the trace to /trace.jsonl, read by the
// tests through Module.trace()), ?record (what the player does, as an input
// script the desktop's --script plays back: Module.recording()).
"use strict";

(function () {
  const page = (window.weddingPage = window.weddingPage || {});
  const canvas = document.getElementById("canvas"); // SDL finds it by this id
  const query = new URLSearchParams(location.search);
  const dataDir = "/data";

  function gameArguments() {
    const args = ["--assets", "/assets", "--data-dir", dataDir];
    for (const flag of ["headless", "autoplay", "strict-assets"])
      if (query.has(flag)) args.push("--" + flag);
    for (const option of ["seed", "level", "seconds", "promo-server", "more-apps-url"])
      if (query.get(option)) args.push("--" + option, query.get(option));
    if (query.has("trace")) args.push("--trace", "/trace.jsonl");
    if (query.has("record")) args.push("--record", "/recording.txt");
    return args;
  }

  // The back key from the page: the browser's back gesture, or leaving full screen (which a phone's
  // back gesture does first). One signal may come both ways at once: it is one back key.
  let lastBack = -Infinity;
  page.back = () => {
    if (Module.leaving || !Module.started || performance.now() - lastBack < 500) return;
    lastBack = performance.now();
    Module._wedding_back();
  };
  // Escape and Backspace reach the game as keys of their own.
  addEventListener("keyup", (e) => {
    if (e.key === "Escape" || e.key === "Backspace") lastBack = performance.now();
  }, true);

  // The browser's back gesture comes as a step back in the page's history:
  // one extra entry catches it and hands the game a back key instead.
  function catchBackGesture() {
    history.pushState({ wedding: true }, "");
    addEventListener("popstate", () => {
      if (Module.leaving) return;
      history.pushState({ wedding: true }, "");
      page.back();
    });
  }

  const text = (path) => (FS.analyzePath(path).exists ? FS.readFile(path, { encoding: "utf8" }) : "");

  // The runtime's own complaints are warnings; the game's diagnostic lines are plain logs.
  const runtimeTrouble = /^(Aborted\(|warning: |wasm streaming compile failed|falling back to ArrayBuffer|failed to asynchronously prepare wasm|Module\.instantiateWasm|no window could be opened)/;

  window.Module = {
    canvas,
    arguments: [],
    print: (text) => console.log(text),
    printErr: (text) => (runtimeTrouble.test(text) ? console.warn(text) : console.log(text)),
    // The program and the game's files come through the loader (page-load.js).
    instantiateWasm: page.load.instantiateWasm,
    preRun: [page.load.holdRuntime],
    packages: page.load,
    onRuntimeInitialized() {
      page.store.open(dataDir, () => {
        page.load.started();
        if (!query.has("headless")) {
          catchBackGesture();
          document.addEventListener("visibilitychange", () => Module._wedding_page_hidden(document.hidden ? 1 : 0));
          canvas.focus();
        }
        Module.started = true;
        Module.callMain(gameArguments());
        // Once every package has come: the offline copy then finds them all in the browser's cache.
        if (!query.has("headless")) page.load.everything.then(page.keepOffline);
      });
    },
    // What the game and its runtime ask of the page (engine/base/Browser, web/library-page.js);
    // weddingSync tells the tests whether a write-back is running.
    persistFiles: () => page.store.persist(),
    pixelRatio: (ratio) => page.pixelRatio(ratio),
    offerDownload: (path) => page.offerDownload(path),
    weddingSync: page.store.sync,
    // The game ended: headless, the run's status for the tests; in play, the
    // player said yes to quitting, so the page steps back out of the game.
    onGameExit(status) {
      Module.exitStatus = status;
      if (query.has("headless")) return;
      Module.leaving = true;
      if (history.length > 2) history.go(-2);
      else location.reload();
    },
    // For the tests: where a node is on the page (CSS pixels of the viewport), what a setting holds.
    nodeOnPage(name) {
      const answer = Module.ccall("wedding_locate", "string", ["string"], [name]);
      if (!answer) return null;
      const [x, y] = answer.split(" ").map(Number);
      const box = canvas.getBoundingClientRect();
      return { x: box.left + (x / 960) * box.width, y: box.top + (1 - y / 640) * box.height };
    },
    setting: (key) => Module.ccall("wedding_setting", "string", ["string"], [key]),
    trace: () => text("/trace.jsonl"),
    recording: () => text("/recording.txt"),
  };
})();
