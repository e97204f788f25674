// The page offline and installable: its service worker (sw.js, made by the
// build) keeps every file of this build, so a second visit plays without the
// network. Asked for once the game runs, so that on a slow first visit its
// own downloads never hold up the game's; not for a headless run. Browsers
// allow it only on https (or this machine's own address).
"use strict";

(function () {
  const page = (window.weddingPage = window.weddingPage || {});

  page.keepOffline = () => {
    if (!("serviceWorker" in navigator) || !isSecureContext) return;
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("wedding: no offline copy", error));
  };
})();
