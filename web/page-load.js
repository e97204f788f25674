// The loader: the program (wedding.wasm, compiled while it comes) and the game's
// files in packages (data/packages.json, written by web/pack.py), with the
// loading bar over everything the first frame waits for. The first packages
// (the main menu's) are put in place before the game starts; the rest are
// fetched one after the other once the first frame is drawn, and put in place
// when the game asks for them (a level, before it is built: the bar shows while
// one it asked for is still coming) or, the music, as soon as they come. One the
// game asks for, with those it needs, is fetched at once, and the line waits
// behind it (the one coming then goes on), so it shares the line with nothing else.
// A headless page (?headless) runs all at once and cannot wait: it fetches
// every package first. ?level=N fetches that level's before the start.
//
// What the page hands the runtime: weddingPage.load.instantiateWasm and
// .holdRuntime (Module.instantiateWasm, Module.preRun); the game's questions
// (engine/files/web/PagePackages.cpp) come to weddingPage.load.ready and .coming.
"use strict";

(function () {
  const page = (window.weddingPage = window.weddingPage || {});
  const query = new URLSearchParams(location.search);
  const loading = document.getElementById("loading");
  const fill = loading.firstElementChild;

  // ---- the bar: the share of the bytes it follows that have come ----
  const received = new Map(); // url -> bytes so far
  let followed = []; // [url, bytes]; the page shows the bar empty until the sizes are known
  function follow(items) {
    followed = items;
    loading.style.display = items.length ? "" : "none";
    drawBar();
  }
  function drawBar() {
    let got = 0, all = 0;
    for (const [url, bytes] of followed) {
      got += Math.min(received.get(url) || 0, bytes);
      all += bytes;
    }
    fill.style.width = (all ? (100 * got) / all : 0).toFixed(1) + "%";
  }
  function progress(url, bytes) {
    received.set(url, bytes);
    drawBar();
  }

  // ---- downloads: counted as they come, tried again until they do ----
  const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
  async function readAll(url, response, size) {
    if (!response.body) return new Uint8Array(await response.arrayBuffer());
    const chunks = [];
    let at = 0;
    for (const reader = response.body.getReader(); ;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      at += value.length;
      progress(url, at);
    }
    if (size !== undefined && at !== size) throw new Error(`${at} of its ${size} bytes came`);
    if (chunks.length === 1) return chunks[0];
    const bytes = new Uint8Array(at);
    at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }
  async function download(url, size, options) {
    for (let attempt = 0; ; attempt++) {
      try {
        const response = await fetch(url, options);
        if (!response.ok) throw new Error(`HTTP ${response.status}`);
        return await readAll(url, response, size);
      } catch (error) {
        progress(url, 0);
        console.warn(`wedding: ${url} did not come (${error.message || error}); trying again`);
        await sleep(Math.min(15000, 1000 * 2 ** attempt));
      }
    }
  }

  function count(url, reader, at) {
    reader.read().then(({ done, value }) => {
      if (done) return;
      progress(url, at + value.length);
      count(url, reader, at + value.length);
    }, () => {});
  }

  // ---- the program: its download starts now, with the page's other scripts ----
  async function compileProgram() {
    if (WebAssembly.compileStreaming) {
      try {
        const response = await fetch("wedding.wasm");
        if (!response.ok) throw new Error(`HTTP ${response.status}`);
        const [bytes, counted] = response.body.tee();
        count("wedding.wasm", counted.getReader(), 0);
        // Whatever type the server gives, the bytes are a program.
        return await WebAssembly.compileStreaming(new Response(bytes, { headers: { "Content-Type": "application/wasm" } }));
      } catch (error) {
        console.warn(`wedding: compiling wedding.wasm while it came failed (${error.message || error})`);
      }
    }
    return WebAssembly.compile(await download("wedding.wasm"));
  }
  const program = compileProgram();

  // ---- the packages ----
  const manifest = download("data/packages.json", undefined, { cache: "no-cache" }).then((bytes) =>
    JSON.parse(new TextDecoder().decode(bytes)));
  const byName = new Map(); // name -> its entry in the manifest
  const fileIn = new Map(); // "/assets/..." -> the package it is in
  const fetched = new Map(); // name -> Promise of its bytes
  const bytesOf = new Map(); // name -> its bytes, once come
  const placed = new Set();
  let started = false;

  manifest.then((m) => {
    for (const p of m.packages) {
      byName.set(p.name, p);
      for (const [path] of p.files) fileIn.set(path, p.name);
    }
  });

  // A package and what it needs, what comes first first.
  function withNeeds(name) {
    const out = [];
    const add = (n) => {
      const p = byName.get(n);
      if (!p || out.includes(n)) return;
      p.needs.forEach(add);
      out.push(n);
    };
    add(byName.values().next().value.name);
    add(name);
    return out;
  }

  function fetchPackage(name) {
    if (!fetched.has(name)) {
      const p = byName.get(name);
      fetched.set(name, download(p.file, p.bytes).then((bytes) => {
        bytesOf.set(name, bytes);
        if (p.when === "behind" && started) place(name);
        return bytes;
      }));
    }
    return fetched.get(name);
  }

  // Its files into the runtime's file system, as views on the package's bytes (or on the
  // bytes of the package before it that holds the same file).
  function place(name) {
    if (placed.has(name)) return;
    placed.add(name);
    const p = byName.get(name);
    for (const [path, offset, size, holder] of p.files) {
      const at = path.lastIndexOf("/");
      FS.mkdirTree(path.slice(0, at));
      const bytes = bytesOf.get(holder || name).subarray(offset, offset + size);
      FS.createDataFile(path.slice(0, at), path.slice(at + 1), bytes, true, false, true);
    }
    if (started && p.when === "behind") Module._wedding_files_arrived();
  }

  // What the game cannot start without: everything for a headless run, else the first
  // packages and, with ?level=N, that level's.
  async function firstPackages() {
    const m = await manifest;
    if (query.has("headless")) return m.packages.map((p) => p.name);
    // The levels' packages by number (each named after its level's folder).
    const level = m.levels[Number(query.get("level")) - 1];
    const names = m.packages.filter((p) => p.when === "first").map((p) => p.name);
    for (const n of level && byName.has(level) ? withNeeds(level) : [])
      if (!names.includes(n)) names.push(n);
    return names;
  }
  const first = firstPackages();

  // The bar follows the program and the first packages from the start.
  Promise.all([manifest, first]).then(([m, names]) => {
    if (started) return;
    follow([["wedding.wasm", m.program["wedding.wasm"]], ["wedding.js", m.program["wedding.js"]],
      ...names.map((n) => [byName.get(n).file, byName.get(n).bytes])]);
  });

  let asked = null; // the names of the packages the game waits for
  let asking = Promise.resolve(); // settles once they have come
  function ask(names) {
    if (asked && asked.join() === names.join()) return;
    asked = names;
    follow(names.map((n) => [byName.get(n).file, byName.get(n).bytes]));
    asking = Promise.all(names.map(fetchPackage));
    asking.then(() => {
      if (asked === names) {
        asked = null;
        follow([]);
      }
    });
  }

  // The rest, one after the other in the manifest's order, once the first frame is drawn,
  // each behind those the game waits for.
  let fetchedAll;
  const everything = new Promise((done) => (fetchedAll = done));
  async function fetchTheRest() {
    for (const p of (await manifest).packages) {
      await asking;
      await fetchPackage(p.name);
    }
    fetchedAll();
  }

  page.load = {
    // Module.instantiateWasm: the runtime's imports for the program compiled meanwhile.
    instantiateWasm(imports, receive) {
      manifest.then((m) => progress("wedding.js", m.program["wedding.js"]));
      program
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => console.warn("wedding: the program could not start", error));
      return {};
    },
    // Module.preRun: the runtime starts once the first packages are in place.
    holdRuntime() {
      Module.addRunDependency("wedding-packages");
      first.then((names) => Promise.all(names.map(fetchPackage)).then(() => {
        for (const n of names)
          if (byName.get(n).when !== "asked") place(n);
        Module.removeRunDependency("wedding-packages");
      }));
    },
    // The game is about to start: the bar goes and, after the first frame, the rest comes.
    started() {
      started = true;
      page.load.startedAt = performance.now(); // for the tests: its first frame follows

      follow([]);
      for (const [name, p] of byName) if (p.when === "behind" && bytesOf.has(name)) place(name);
      requestAnimationFrame(() => requestAnimationFrame(fetchTheRest));
    },
    // The game's questions. True when the package's files are in place (put there now if
    // its bytes have come); else it is asked for, first in line, with the bar showing.
    ready(name) {
      if (!byName.has(name)) return true;
      const names = withNeeds(name);
      if (!names.every((n) => bytesOf.has(n))) {
        ask(names);
        return false;
      }
      names.forEach(place);
      return true;
    },
    // True when the file is in a package not in place yet.
    coming: (path) => fileIn.has(path) && !placed.has(fileIn.get(path)),
    // Settles once every package has come.
    everything,
  };
})();
