// Playwright settings for the studio's browser tests: the system's chromium
// (never a downloaded browser), one worker, results under the build folder.
const { defineConfig } = require("@playwright/test");

module.exports = defineConfig({
  testDir: __dirname,
  testMatch: "*.test.js",
  timeout: 90_000,
  expect: { timeout: 15_000 },
  workers: 1,
  retries: 0,
  reporter: "list",
  outputDir: process.env.KESTREL_BROWSER_OUT || require("os").tmpdir() + "/kestrel-browser-results",
  use: {
    browserName: "chromium",
    viewport: { width: 1400, height: 950 },
    launchOptions: {
      executablePath: "/usr/bin/chromium",
      args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    },
  },
});
