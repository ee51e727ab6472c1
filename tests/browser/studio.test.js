// The studio's page in chromium: the filters' real dialogs with live preview,
// OK, Cancel, pages, a drag button, Undo, and the token.
const { test, expect, objects, menu, item, settled, cliRun, openSample, openDialog } = require("./studio");

test("Wanderlust with a changed copies value and OK gives the command line's document", async ({ page, studio }) => {
  const before = await openSample(page, studio, "Wanderlust");
  await openDialog(page, "Wanderlust");
  await item(page, 4).fill("5");
  await item(page, 4).press("Tab");
  await settled(page);
  await expect(item(page, 4)).toHaveValue("5");
  await item(page, 1).click();
  await settled(page);
  await expect(page.locator("#dialog")).toBeHidden();

  // The same events through the command line's event script give the same document.
  const cli = cliRun(["wanderlust", "--seed", "1", "--dialog", "set 4 5; ok"]);
  const answer = await page.evaluate(async () => {
    const token = new URLSearchParams(location.search).get("token");
    const r = await fetch("/api/export?format=json", { headers: { "X-Kestrel-Token": token } });
    return r.json();
  });
  expect(answer.layers).toEqual(cli.layers);
  expect(answer.run.parameters.copies).toBe(5);
  expect((await objects(page)).length).toBeGreaterThan(before.length);
  await expect(page.locator("#status")).toContainText("last run: TK57_Wanderlust, seed 1");
});

test("Ziggurat: pages, a ticked option changes the preview, Cancel restores the document", async ({ page, studio }) => {
  const original = await openSample(page, studio, "Ziggurat");
  await openDialog(page, "Ziggurat");
  const preview = await objects(page);
  expect(preview).not.toEqual(original);  // Preview is on: towers are drawn at once

  // The settings page: its check boxes show, the base page's spin edit hides.
  await expect(item(page, 30)).toBeHidden();
  await item(page, 62).click();
  await settled(page);
  await expect(item(page, 30)).toBeVisible();
  await expect(item(page, 5)).toBeHidden();
  await expect(page.locator('#dialog-body [data-item-id="65"]')).toHaveClass(/bold/);

  await item(page, 40).locator("input").check();  // Drop shadow
  await settled(page);
  await expect(item(page, 40).locator("input")).toBeChecked();
  const shadowed = await objects(page);
  expect(shadowed).not.toEqual(preview);
  if (process.env.KESTREL_SCREENSHOT) await page.screenshot({ path: process.env.KESTREL_SCREENSHOT });

  await item(page, 2).click();  // Cancel
  await settled(page);
  await expect(page.locator("#dialog")).toBeHidden();
  expect(await objects(page)).toEqual(original);
});

test("a drag button sets its value from the document point under the pointer", async ({ page, studio }) => {
  await openSample(page, studio, "Ziggurat");
  await openDialog(page, "Ziggurat");

  // Hold button 90 (Blocks) and release over artwork point (300, 500).
  const svg = page.locator("#canvas svg.document");
  const box = await svg.boundingBox();
  const height = await page.evaluate(() => Number(document.querySelector("#canvas svg.document").getAttribute("height")));
  const drag = await item(page, 90).boundingBox();
  await page.mouse.move(drag.x + drag.width / 2, drag.y + drag.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + 300, box.y + height - 500, { steps: 4 });
  await page.mouse.up();
  await settled(page);

  // The same point through the command line's event script.
  const { execFileSync } = require("child_process");
  const states = JSON.parse(execFileSync(process.env.KESTREL_BINARY,
    ["--plugins", process.env.KESTREL_PLUGIN_DIR, "run", "ziggurat", "--dialog", "drag 90 300 500; cancel",
     "--dialog-json", "-", "-o", "/dev/null"], { encoding: "utf8" }));
  const expected = states[1].items.find((i) => i.id === 5).value;
  await expect(item(page, 5)).toHaveValue(String(expected));
  await item(page, 2).click();
});

test("Undo after OK restores the document, Redo makes the run again", async ({ page, studio }) => {
  const original = await openSample(page, studio, "Wanderlust");
  await openDialog(page, "Wanderlust");
  await item(page, 1).click();
  await settled(page);
  const after = await objects(page);
  expect(after).not.toEqual(original);

  await menu(page, "Edit", "Undo");
  await settled(page);
  expect(await objects(page)).toEqual(original);
  await menu(page, "Edit", "Redo");
  await settled(page);
  expect(await objects(page)).toEqual(after);
});

test("the page and the API refuse a request without the token", async ({ page, studio }) => {
  const bare = studio.address.replace(/\?token=.*/, "");
  const response = await page.goto(bare);
  expect(response.status()).toBe(403);
  await expect(page.locator("body")).toContainText("token");
  const api = await page.request.get(bare + "api/state");
  expect(api.status()).toBe(403);
});
