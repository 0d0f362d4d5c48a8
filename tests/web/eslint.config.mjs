// ESLint's settings for every JavaScript file of the tree: the recommended rules, with the
// globals of the place each file runs in (the page, its worker, Node.js for tests and tools,
// and the page again for the functions that tests hand to it).
// Run from the top of the tree: tests/web/node_modules/.bin/eslint -c tests/web/eslint.config.mjs .
import js from "@eslint/js";
import globals from "globals";

export default [
  {ignores: ["build*/**", "**/node_modules/**"]},
  js.configs.recommended,
  {
    files: ["screen/web_page.js"],
    languageOptions: {sourceType: "script", globals: globals.browser},
  },
  {
    files: ["screen/web_sw.js"],
    languageOptions: {sourceType: "script", globals: globals.serviceworker},
  },
  {files: ["**/*.mjs"], languageOptions: {globals: globals.node}},
  // Tests and benchmarks hand functions to the page (page.evaluate), which run there.
  {
    files: ["tests/web/**/*.mjs", "bench/*.mjs"],
    languageOptions: {globals: {...globals.node, ...globals.browser, Module: "readonly"}},
  },
];
