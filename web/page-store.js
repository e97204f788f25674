// The player's folder (/data: the settings store, the photo, the promotion's
// pictures) kept in the browser's IndexedDB, so closing the page loses
// nothing: read back before the game starts, written back after each write
// (the game asks through Module.persistFiles). A browser without IndexedDB
// (some webviews and private modes) or one that refuses it gets the folder in
// memory: the game plays all the same and forgets it when the page closes.
"use strict";

(function () {
  const page = (window.weddingPage = window.weddingPage || {});
  let kept = false; // the folder is on IndexedDB
  // One flush at a time; writes during a flush are flushed right after it (the tests read it).
  const sync = { running: false, again: false };

  function inMemory(why, error) {
    console.log(`wedding: ${why}; the game plays without keeping anything`, error || "");
  }

  // Mounts `dir` and reads back what an earlier visit kept there; `ready` is called once, whatever happens.
  function open(dir, ready) {
    FS.mkdirTree(dir);
    if (!window.indexedDB) {
      inMemory("this browser has no IndexedDB");
      ready();
      return;
    }
    try {
      FS.mount(IDBFS, {}, dir);
    } catch (error) {
      inMemory("the player's folder cannot be kept", error);
      ready();
      return;
    }
    FS.syncfs(true, (error) => {
      if (error) inMemory("IndexedDB refused to open", error);
      else kept = true;
      ready();
    });
  }

  // A flush that fails because a file went away under it (SQLite's journal, at close) is tried again.
  function flush(tries) {
    sync.running = true;
    sync.again = false;
    FS.syncfs(false, (error) => {
      sync.running = false;
      if (error && tries < 3) {
        flush(tries + 1);
        return;
      }
      if (error) console.warn("wedding: saving to IndexedDB failed", error);
      if (sync.again) flush(0);
      else if (Module.onPersisted) Module.onPersisted();
    });
  }

  function persist() {
    if (!kept) return;
    if (sync.running) sync.again = true;
    else flush(0);
  }

  // Safari deletes a site's storage after some days without a visit, unless the page is on the
  // home screen or its storage is persistent: asked once, at the first touch (Firefox asks the
  // player, which a page should do only when the player is there).
  function askToPersist() {
    if (!kept) return;
    for (const type of ["touchend", "mousedown", "keydown"]) removeEventListener(type, askToPersist, true);
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }
  for (const type of ["touchend", "mousedown", "keydown"]) addEventListener(type, askToPersist, true);

  page.store = { open, persist, sync };
})();
