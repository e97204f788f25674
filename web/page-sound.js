// The game's sound on a phone. A browser lets a page's audio start only from
// a real touch, click or key, and only from the events the HTML standard
// counts as the player's activation: touchend and a finger's pointerup on a
// touch screen, mousedown, a mouse's pointerdown and click, keydown. A resume
// asked from any other event (touchstart) may stay pending for ever, and the
// mouse events a tap would make are dropped by the game, so the audio is
// resumed on each of those events until it runs (and again later, should the
// phone have interrupted it). A hidden page is silent, as an app in the
// background is: its audio is suspended until the page is shown again.
"use strict";

(function () {
  // The audio context SDL made for the game, once the game has started.
  const context = () => window.Module && Module.SDL2 && Module.SDL2.audioContext;

  function resume() {
    const audio = context();
    if (!audio || document.hidden || audio.state === "running" || audio.state === "closed") return;
    // Refused or left pending before the first touch: the next touch asks again.
    audio.resume().catch(() => {});
  }

  function suspend() {
    const audio = context();
    if (audio && audio.state === "running") audio.suspend().catch(() => {});
  }

  for (const type of ["touchend", "pointerup", "click", "keydown", "mousedown"])
    addEventListener(type, resume, true);
  document.addEventListener("visibilitychange", () => (document.hidden ? suspend() : resume()));
  addEventListener("pagehide", suspend);
  addEventListener("pageshow", resume);

  // Safari on an iPhone mutes a page with the ring/silent switch unless its audio is "playback", as a game's is.
  if (navigator.audioSession) {
    try {
      navigator.audioSession.type = "playback";
    } catch (error) {
      console.log("wedding: the audio session keeps its own type", error);
    }
  }
})();
