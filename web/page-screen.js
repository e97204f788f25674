// The game on a phone's whole screen, held sideways. A finger's touch asks
// for full screen and a landscape lock where the browser allows them (a
// phone's browser turns the picture itself then; where it does not, the page
// shows a phone turning over the game, index.html's #turn). Leaving full
// screen (a phone's back gesture, Escape) is the back key, as the browser's
// back gesture is: the quit dialog comes, and the next touch asks for full
// screen again. A mouse never asks: a laptop's window stays a window.
"use strict";

(function () {
  const page = (window.weddingPage = window.weddingPage || {});
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  const current = () => document.fullscreenElement || document.webkitFullscreenElement;
  let entered = false;
  let asking = false;

  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(() => {});
  }

  function ask(event) {
    if (event.type === "pointerup" && event.pointerType === "mouse") return;
    if (!request || asking || current() || !window.Module || !Module.started || Module.leaving) return;
    // A promise in most browsers, nothing in older Safari; refused (an iPhone) or not, the game goes on.
    const asked = request.call(root, { navigationUI: "hide" });
    if (!asked || !asked.then) return;
    asking = true;
    asked.catch(() => {}).finally(() => (asking = false));
  }

  function changed() {
    if (current()) {
      entered = true;
      lockLandscape();
    } else if (entered) {
      entered = false;
      page.back();
    }
  }

  // Screen pixels drawn to each CSS pixel of the canvas (asked by the runtime, web/library-page.js):
  // the screen's own, so a phone's three are sharp, but no more than two to a unit of the game's
  // 960 x 640, which its pictures do not exceed; more (a large tablet's 2732 x 1821) would only
  // cost fill. Never fewer than one.
  const mostPerUnit = 2;
  page.pixelRatio = (ratio) => {
    const width = document.getElementById("canvas").getBoundingClientRect().width;
    return width > 0 ? Math.max(1, Math.min(ratio, (mostPerUnit * 960) / width)) : ratio;
  };

  // touchend for the finger (its pointerup comes first and is enough where pointer events exist).
  addEventListener("pointerup", ask, true);
  addEventListener("touchend", ask, true);
  document.addEventListener("fullscreenchange", changed);
  document.addEventListener("webkitfullscreenchange", changed);
})();
