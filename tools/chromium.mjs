// How the browser tests and tools start Debian's chromium: where it is (CHROME_PATH where set)
// and its switches for a new empty profile that stays offline apart from the local server.
export const kChromium = process.env.CHROME_PATH ?? "/usr/bin/chromium";

// The switches for a profile in the folder profile; as root also without the sandbox, since
// chromium does not start as root with it.
export function chromiumArgs(profile) {
  const args = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return args;
}
