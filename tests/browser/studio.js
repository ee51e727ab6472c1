// studio.js: a fixture for the browser tests: one `kestrel studio` process on
// a free port of 127.0.0.1, its address, and helpers that work its page.
const { test: base, expect } = require("@playwright/test");
const { spawn, execFileSync } = require("child_process");

const binary = process.env.KESTREL_BINARY;
const pluginDir = process.env.KESTREL_PLUGIN_DIR;

// Starts the studio and answers its printed address.
function startStudio() {
  if (!binary || !pluginDir) throw new Error("KESTREL_BINARY and KESTREL_PLUGIN_DIR must be set (ctest sets them)");
  const child = spawn(binary, ["--plugins", pluginDir, "studio", "--port", "0"], { stdio: ["ignore", "pipe", "pipe"] });
  const address = new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error("kestrel studio printed no address: " + out)), 30_000);
    const read = (chunk) => {
      out += chunk;
      const m = out.match(/open (http:\/\/127\.0\.0\.1:\d+\/\?token=[0-9a-f]+)/);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    };
    child.stdout.on("data", read);
    child.stderr.on("data", read);
    child.on("exit", (code) => { clearTimeout(timer); reject(new Error("kestrel studio ended with " + code + ": " + out)); });
  });
  return { child, address };
}

// The document's top-level objects as the page draws them (outer SVG of each).
async function objects(page) {
  return page.locator("#canvas svg.document [data-art]").evaluateAll((list) => list.map((e) => e.outerHTML));
}

// Runs a menu command: opens the menu by its title, then clicks the entry.
async function menu(page, title, entry) {
  await page.locator(".menu-title", { hasText: title }).click();
  await page.locator(".menu-items button", { hasText: entry }).first().click();
}

// Opens the page on a filter's sample ("Wanderlust") and answers its objects.
async function openSample(page, studio, product) {
  await page.goto(studio.address);
  await menu(page, "File", product + " sample");
  await settled(page);
  return objects(page);
}

// Opens a filter's dialog from the Filter menu and waits for its preview.
async function openDialog(page, product) {
  await menu(page, "Filter", product + "...");
  await expect(page.locator("#dialog")).toBeVisible();
  await settled(page);
}

// The dialog item with this id (the first when several share it).
const item = (page, id) => page.locator(`#dialog-body [data-item-id="${id}"]`).first();

// Waits until the page has no request in flight (each answer redraws it).
async function settled(page) {
  await page.evaluate(() => window.studioIdle && window.studioIdle());
}

// The CLI's JSON document for the same filter run, for comparison.
function cliRun(args) {
  return JSON.parse(execFileSync(binary, ["--plugins", pluginDir, "run", ...args, "--json", "-"], { encoding: "utf8" }));
}

const test = base.extend({
  studio: async ({}, use) => {
    const { child, address } = startStudio();
    try {
      await use({ address: await address });
    } finally {
      child.kill("SIGTERM");
    }
  },
});

module.exports = { test, expect, objects, menu, item, settled, cliRun, openSample, openDialog };
