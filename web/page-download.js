// A file of the player's folder offered to the player as a download (the
// photo, when the popup's save is pressed): named after the game and the
// moment, so a second photo never takes the name of the first, while the
// game's own file in the folder keeps its fixed name. A photo of the album
// (photo-2026-11-02-143005.png, -2 and on for more in one second) keeps the
// moment it was taken. The game asks through Module.offerDownload(path).
"use strict";

(function () {
  const page = (window.weddingPage = window.weddingPage || {});
  const types = { ".png": "image/png", ".jpg": "image/jpeg", ".jpeg": "image/jpeg" };
  const given = new Set(); // the names offered during this visit

  const two = (n) => String(n).padStart(2, "0");

  const albumPhoto = /^photo-(\d{4}-\d\d-\d\d-\d{6}(?:-\d+)?)\.[^./]+$/;

  // "wedding-photo-2026-11-02-143005.png", then "...-2.png" for another in the same second.
  function nameFor(extension, when) {
    const stamp = typeof when === "string" ? when :
      `${when.getFullYear()}-${two(when.getMonth() + 1)}-${two(when.getDate())}-` +
      `${two(when.getHours())}${two(when.getMinutes())}${two(when.getSeconds())}`;
    let name = `wedding-photo-${stamp}${extension}`;
    for (let n = 2; given.has(name); n++) name = `wedding-photo-${stamp}-${n}${extension}`;
    given.add(name);
    return name;
  }

  // The name offered, or null when there is no such file.
  function offerDownload(path) {
    if (!FS.analyzePath(path).exists) return null;
    const extension = (/\.[^./]+$/.exec(path) || [""])[0].toLowerCase();
    const bytes = FS.readFile(path);
    const url = URL.createObjectURL(new Blob([bytes], { type: types[extension] || "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    const album = albumPhoto.exec(path.slice(path.lastIndexOf("/") + 1));
    link.download = nameFor(extension, album ? album[1] : new Date());
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    return link.download;
  }

  page.offerDownload = offerDownload;
})();
