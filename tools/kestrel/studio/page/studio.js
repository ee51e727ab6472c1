// studio.js: the page of kestrel studio. It draws the document and the open
// dialog from the state the server answers, and sends what the user does as
// the dialog events the command line takes (set, check, choose, click, drag,
// hover, move, ok, cancel), one at a time and in order.
"use strict";

const SCALE = 1.4;  // page pixels per dialog unit
const token = new URLSearchParams(location.search).get("token") || "";
const $ = (id) => document.getElementById(id);

let state = null;        // the last state the server answered
let zoom = 1;            // page pixels per point of the document
let queue = Promise.resolve();  // requests run one after another
let dialogKey = "";      // which dialog the item elements were built for
let dialogDrag = null;   // the title being dragged: {x, y, left, top}

// ---- talking to the server ------------------------------------------------

async function request(method, path, body) {
  const options = { method, headers: { "X-Kestrel-Token": token } };
  if (body !== undefined) {
    options.headers["Content-Type"] = "application/json";
    options.body = JSON.stringify(body);
  }
  const response = await fetch(path, options);
  const type = response.headers.get("Content-Type") || "";
  if (!response.ok) {
    let message = response.status + " " + response.statusText;
    if (type.startsWith("application/json")) message = (await response.json()).error || message;
    throw new Error(message);
  }
  return type.startsWith("application/json") ? response.json() : response.blob();
}

// Runs a request after the ones before it; its state is drawn, its error shown.
function send(method, path, body) {
  queue = queue.then(async () => {
    try {
      const answer = await request(method, path, body);
      if (answer && answer.document) show(answer);
      return answer;
    } catch (error) {
      message("Kestrel studio", error.message);
      try { show(await request("GET", "/api/state")); } catch (ignored) { /* the message says enough */ }
      return null;
    }
  });
  return queue;
}

// Resolves once every request made so far is answered and drawn.
window.studioIdle = () => queue.then(() => true);

const dialogEvent = (text) => send("POST", "/api/event", { event: text });

// ---- drawing the state ----------------------------------------------------

function show(next) {
  state = next;
  document.body.dataset.busy = "0";
  drawDocument();
  drawMenus();
  drawDialog();
  $("seed").value = state.seed;
  const sel = state.document.selection.length;
  let status = state.document.objects + " objects, " + sel + " selected";
  if (state.last_run) status += " \u00b7 last run: " + state.last_run.filter + ", seed " + state.last_run.seed;
  $("status").textContent = status;
  for (const alert of state.alerts || []) message(alert.title, alert.text);
}

function drawDocument() {
  if (state.document.png) {
    // A very large document comes drawn: no objects to click on.
    const img = document.createElement("img");
    img.className = "document";
    img.alt = "The document";
    img.src = "data:image/png;base64," + state.document.png;
    img.width = state.document.width * zoom;
    img.height = state.document.height * zoom;
    $("canvas").replaceChildren(img);
    $("zoom-level").textContent = Math.round(zoom * 100) + "%";
    return;
  }
  const parsed = new DOMParser().parseFromString(state.document.svg, "image/svg+xml");
  const svg = document.importNode(parsed.documentElement, true);
  svg.classList.add("document");
  svg.setAttribute("width", state.document.width * zoom);
  svg.setAttribute("height", state.document.height * zoom);
  const canvas = $("canvas");
  canvas.replaceChildren(svg);
  const boxes = document.createElementNS("http://www.w3.org/2000/svg", "g");
  svg.appendChild(boxes);
  for (const index of state.document.selection) {
    const element = svg.querySelector('[data-art="' + index + '"]');
    if (!element) continue;
    const b = element.getBBox();
    const rect = document.createElementNS("http://www.w3.org/2000/svg", "rect");
    rect.setAttribute("class", "selection-box");
    rect.setAttribute("x", b.x - 2); rect.setAttribute("y", b.y - 2);
    rect.setAttribute("width", b.width + 4); rect.setAttribute("height", b.height + 4);
    boxes.appendChild(rect);
  }
  $("zoom-level").textContent = Math.round(zoom * 100) + "%";
}

function menuButton(parent, text, action, enabled = true) {
  const b = document.createElement("button");
  b.textContent = text;
  b.disabled = !enabled;
  b.addEventListener("click", () => { b.blur(); action(); });
  parent.appendChild(b);
  return b;
}

function menuGroup(parent, text) {
  const g = document.createElement("div");
  g.className = "group";
  g.textContent = text;
  parent.appendChild(g);
}

function drawMenus() {
  const open = state.dialog !== null;
  const file = $("menu-file"); file.replaceChildren();
  menuButton(file, "Open the input again", () => send("POST", "/api/open", {}), !open);
  menuGroup(file, "Open a sample");
  for (const f of state.filters.filter((f) => f.sample)) {
    menuButton(file, f.title.replace(/\.\.\.$/, "") + " sample", () => send("POST", "/api/open", { sample: f.name }), !open);
  }
  file.appendChild(document.createElement("hr"));
  for (const format of ["svg", "png", "json"]) {
    menuButton(file, "Save as " + format.toUpperCase() + "\u2026", () => save(format));
  }
  menuButton(file, "Load parameters\u2026", () => $("file-input").click(), !open);

  const edit = $("menu-edit"); edit.replaceChildren();
  menuButton(edit, "Undo", () => send("POST", "/api/undo"), !open && state.can_undo);
  menuButton(edit, "Redo", () => send("POST", "/api/redo"), !open && state.can_redo);
  const repeat = state.repeat ? titleOf(state.repeat) : "";
  menuButton(edit, repeat ? "Repeat " + repeat.replace(/\.\.\.$/, "") : "Repeat", () => send("POST", "/api/repeat"), !open && !!state.repeat);
  edit.appendChild(document.createElement("hr"));
  menuButton(edit, "Select all", () => select([...Array(state.document.objects).keys()]), !open);
  menuButton(edit, "Select none", () => select([]), !open);

  const filters = $("menu-filter"); filters.replaceChildren();
  const categories = [...new Set(state.filters.map((f) => f.category))];
  for (const category of categories) {
    menuGroup(filters, category);
    for (const f of state.filters.filter((x) => x.category === category)) {
      menuButton(filters, f.title, () => send("POST", "/api/dialog", { filter: f.name }), !open);
    }
  }

  const help = $("menu-help"); help.replaceChildren();
  for (const f of state.filters) {
    menuButton(help, "About " + f.title.replace(/\.\.\.$/, "") + "\u2026", () => about(f.name));
  }
}

function titleOf(name) {
  const f = state.filters.find((x) => x.name === name);
  return f ? f.title : name;
}

// ---- the dialog -----------------------------------------------------------

const kind = (item) => {
  const t = item.type;
  if (t.includes("Spin Edit")) return "spin";
  if (t.includes("Check Box")) return "check";
  if (t.includes("Popup")) return "popup";
  if (t.includes("Picture Push")) return "picture";
  if (t.includes("Push Button")) return "button";
  if (t.includes("Frame")) return "frame";
  return "static";
};

function clickEvent(item) {
  if (item.id === 1) return "ok";
  if (item.id === 2) return "cancel";
  return item.shared_id && item.text ? "click " + item.text : "click " + item.id;
}

function buildItem(item) {
  let element;
  switch (kind(item)) {
    case "spin":
      element = document.createElement("input");
      element.type = "number";
      element.addEventListener("change", () => {
        if (element.value !== "") dialogEvent("set " + item.id + " " + element.value);
      });
      break;
    case "check": {
      element = document.createElement("label");
      element.className = "check";
      const box = document.createElement("input");
      box.type = "checkbox";
      box.addEventListener("change", () => dialogEvent("check " + item.id + " " + (box.checked ? 1 : 0)));
      element.append(box, document.createElement("span"));
      break;
    }
    case "popup":
      element = document.createElement("select");
      element.addEventListener("change", () => dialogEvent("choose " + item.id + " " + element.selectedIndex));
      break;
    case "button":
      element = document.createElement("button");
      element.addEventListener("click", () => dialogEvent(clickEvent(item)));
      break;
    case "picture":
      element = document.createElement("button");
      element.className = "picture";
      if (item.tracks) {
        element.classList.add("drag");
        element.title = "Hold the button down and move the pointer over the document";
        element.addEventListener("pointerdown", (e) => startDrag(e, item));
      } else {
        element.addEventListener("click", () => dialogEvent(clickEvent(item)));
      }
      break;
    case "frame":
      element = document.createElement("div");
      element.className = "frame";
      break;
    default:
      element = document.createElement("div");
      element.className = "static";
  }
  element.dataset.itemId = item.id;
  element.dataset.kind = kind(item);
  return element;
}

function updateItem(element, item) {
  const [l, t, r, b] = item.rect;
  Object.assign(element.style, { left: l * SCALE + "px", top: t * SCALE + "px",
    width: Math.max(r - l, 1) * SCALE + "px", height: Math.max(b - t, 1) * SCALE + "px" });
  element.hidden = !item.visible;
  element.style.display = item.visible ? "" : "none";
  const usable = item.enabled || item.id === 1;  // OK stays usable although the filters disable it
  element.classList.toggle("disabled", !usable);
  element.dataset.text = item.text;
  switch (kind(item)) {
    case "spin": {
      element.disabled = !usable;
      if (item.min !== null) element.min = item.min;
      if (item.max !== null) element.max = item.max;
      element.step = item.precision > 0 ? Math.pow(10, -item.precision) : 1;
      if (document.activeElement !== element || element.value !== String(item.value)) element.value = item.value;
      break;
    }
    case "check": {
      const box = element.querySelector("input");
      box.checked = item.value === true;
      box.disabled = !usable;
      element.querySelector("span").textContent = item.text;
      break;
    }
    case "popup": {
      element.disabled = !usable;
      const texts = item.entries.map((e) => e.text);
      if ([...element.options].map((o) => o.text).join("\n") !== texts.join("\n")) {
        element.replaceChildren(...texts.map((text) => { const o = document.createElement("option"); o.text = text; return o; }));
      }
      element.selectedIndex = item.selected;
      break;
    }
    case "button":
    case "picture":
      element.disabled = !usable;
      if (!item.tracks) element.textContent = item.text;
      break;
    case "static":
      element.textContent = item.text;
      element.classList.toggle("bold", item.font === 5);
      break;
    default:
      break;
  }
}

function drawDialog() {
  const d = state.dialog;
  const box = $("dialog");
  if (!d) {
    box.hidden = true;
    dialogKey = "";
    return;
  }
  const body = $("dialog-body");
  const key = d.filter + "/" + d.items.map((i) => i.id + ":" + i.type).join(",");
  if (key !== dialogKey) {
    body.replaceChildren(...d.items.map(buildItem));
    dialogKey = key;
  }
  const [l, t, r, b] = d.bounds;
  $("dialog-title").textContent = titleOf(d.filter).replace(/\.\.\.$/, "");
  body.style.width = (r - l) * SCALE + "px";
  body.style.height = (b - t) * SCALE + "px";
  if (!dialogDrag) {
    // At the right of the window, so that the document stays in view; a
    // move of the dialog shifts it from there.
    const width = (r - l) * SCALE;
    box.style.left = Math.max(0, window.innerWidth - width - 30 + (l - 100)) + "px";
    box.style.top = Math.max(0, 60 + (t - 100)) + "px";
  }
  d.items.forEach((item, i) => updateItem(body.children[i], item));
  box.hidden = false;
}

// Moving the dialog by its title: the dialog manager hears "move LEFT TOP".
$("dialog-title").addEventListener("pointerdown", (e) => {
  const box = $("dialog");
  dialogDrag = { x: e.clientX, y: e.clientY, left: box.offsetLeft, top: box.offsetTop };
  e.target.setPointerCapture(e.pointerId);
});
$("dialog-title").addEventListener("pointermove", (e) => {
  if (!dialogDrag) return;
  $("dialog").style.left = dialogDrag.left + e.clientX - dialogDrag.x + "px";
  $("dialog").style.top = dialogDrag.top + e.clientY - dialogDrag.y + "px";
});
$("dialog-title").addEventListener("pointerup", (e) => {
  if (!dialogDrag || !state.dialog) { dialogDrag = null; return; }
  const dx = e.clientX - dialogDrag.x, dy = e.clientY - dialogDrag.y;
  dialogDrag = null;
  if (dx === 0 && dy === 0) return;
  const [l, t] = state.dialog.bounds;
  dialogEvent("move " + Math.round(l + dx) + " " + Math.round(t + dy));
});

// ---- drag buttons ---------------------------------------------------------

// The artwork point (points, y up) under a pointer over the document, or null.
function artworkPoint(e) {
  const drawn = $("canvas").querySelector(".document");
  if (!drawn) return null;
  const r = drawn.getBoundingClientRect();
  if (e.clientX < r.left || e.clientX > r.right || e.clientY < r.top || e.clientY > r.bottom) return null;
  const x = (e.clientX - r.left) / zoom;
  const y = state.document.height - (e.clientY - r.top) / zoom;
  return [Math.round(x * 100) / 100, Math.round(y * 100) / 100];
}

// Held down on a drag button, the pointer sets the value from the document
// point under it: each move sends "drag ID X Y" (the latest point once the
// one before is answered); released without reaching the document, "hover ID".
function startDrag(e, item) {
  e.preventDefault();
  let sent = null, waiting = null, busy = false;
  const flush = () => {
    if (busy || !waiting) return;
    const point = waiting;
    waiting = null;
    busy = true;
    sent = point;
    dialogEvent("drag " + item.id + " " + point[0] + " " + point[1]).then(() => { busy = false; flush(); });
  };
  const move = (m) => {
    const point = artworkPoint(m);
    if (point && (!sent || point[0] !== sent[0] || point[1] !== sent[1])) { waiting = point; flush(); }
  };
  const up = (u) => {
    window.removeEventListener("pointermove", move);
    window.removeEventListener("pointerup", up);
    move(u);
    if (!sent && !waiting) dialogEvent("hover " + item.id);
  };
  window.addEventListener("pointermove", move);
  window.addEventListener("pointerup", up);
}

// ---- selection, zoom and pan ----------------------------------------------

function select(indexes) { return send("POST", "/api/select", { objects: indexes }); }

$("canvas").addEventListener("click", (e) => {
  if (!state || state.dialog || panMoved) return;
  const target = e.target.closest("[data-art]");
  const index = target ? Number(target.dataset.art) : null;
  let chosen;
  if (e.shiftKey) {
    chosen = new Set(state.document.selection);
    if (index !== null) { if (chosen.has(index)) chosen.delete(index); else chosen.add(index); }
    chosen = [...chosen];
  } else {
    chosen = index === null ? [] : [index];
  }
  select(chosen.sort((a, b) => a - b));
});

function setZoom(z) {
  zoom = Math.min(32, Math.max(0.05, z));
  if (state) drawDocument();
}
$("zoom-in").addEventListener("click", () => setZoom(zoom * 1.25));
$("zoom-out").addEventListener("click", () => setZoom(zoom / 1.25));
$("zoom-fit").addEventListener("click", () => {
  const view = $("view");
  setZoom(Math.min((view.clientWidth - 80) / state.document.width, (view.clientHeight - 80) / state.document.height));
});
$("view").addEventListener("wheel", (e) => {
  if (!e.ctrlKey) return;
  e.preventDefault();
  setZoom(zoom * (e.deltaY < 0 ? 1.1 : 1 / 1.1));
}, { passive: false });

// Panning: drag with the middle button, or with the left one while Alt is held.
let pan = null, panMoved = false;
$("view").addEventListener("pointerdown", (e) => {
  panMoved = false;
  if (!(e.button === 1 || (e.button === 0 && e.altKey))) return;
  const view = $("view");
  pan = { x: e.clientX, y: e.clientY, left: view.scrollLeft, top: view.scrollTop };
  view.classList.add("panning");
  view.setPointerCapture(e.pointerId);
  e.preventDefault();
});
$("view").addEventListener("pointermove", (e) => {
  if (!pan) return;
  panMoved = true;
  $("view").scrollLeft = pan.left - (e.clientX - pan.x);
  $("view").scrollTop = pan.top - (e.clientY - pan.y);
});
$("view").addEventListener("pointerup", () => { pan = null; $("view").classList.remove("panning"); });

// ---- seed, saving, loading, About -----------------------------------------

$("seed").addEventListener("change", () => {
  const seed = Number($("seed").value);
  if (Number.isInteger(seed)) send("POST", "/api/seed", { seed });
});

async function save(format) {
  queue = queue.then(async () => {
    try {
      const blob = await request("GET", "/api/export?format=" + format);
      const a = document.createElement("a");
      a.href = URL.createObjectURL(blob);
      a.download = state.document.name + "-kestrel." + format;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    } catch (error) {
      message("Save", error.message);
    }
  });
}

$("file-input").addEventListener("change", async () => {
  const file = $("file-input").files[0];
  $("file-input").value = "";
  if (!file) return;
  const answer = await send("POST", "/api/parameters", { name: file.name, text: await file.text() });
  if (answer && answer.loaded) send("POST", "/api/dialog", { filter: answer.loaded });
});

async function about(name) {
  try {
    const box = await request("GET", "/api/about?filter=" + encodeURIComponent(name));
    message(box.caption, box.lines.join("\n"));
  } catch (error) {
    message("About", error.message);
  }
}

// ---- message boxes --------------------------------------------------------

const messages = [];
function message(title, text) {
  messages.push([title, text]);
  if (messages.length === 1) showMessage();
}
function showMessage() {
  const [title, text] = messages[0];
  $("message-title").textContent = title;
  $("message-text").textContent = text;
  $("message-layer").hidden = false;
  $("message-ok").focus();
}
$("message-ok").addEventListener("click", () => {
  messages.shift();
  if (messages.length) showMessage(); else $("message-layer").hidden = true;
});

document.addEventListener("keydown", (e) => {
  if (!state || !state.dialog || !$("message-layer").hidden) return;
  if (e.key === "Escape") dialogEvent("cancel");
  if (e.key === "Enter" && e.target.tagName !== "BUTTON") {
    // Enter confirms after a typed value has gone in (its change comes first).
    setTimeout(() => dialogEvent("ok"), 0);
  }
});

send("GET", "/api/state");
