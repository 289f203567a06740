// Serves the built page (build/web/dist) on 127.0.0.1 and prints the address to open.
//   node web/serve.mjs [PORT]     (default 8080, else the next free port)
import { existsSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "./static-server.mjs";

const dist = resolve(join(dirname(fileURLToPath(import.meta.url)), "..", "build", "web", "dist"));

if (!existsSync(join(dist, "index.html"))) {
  console.error(`serve: ${dist}/index.html not found: run web/build.sh first`);
  process.exit(1);
}
const first = Number(process.argv[2] ?? process.env.VX_WEB_PORT ?? 8080);
let server;
for (let port = first; !server && port < first + 20; port++) {
  try {
    server = await serve(dist, port);
  } catch (err) {
    if (err.code !== "EADDRINUSE") throw err;
  }
}
if (!server) {
  console.error(`serve: ports ${first}-${first + 19} are all taken`);
  process.exit(1);
}
const { port } = server.address();
console.log(`Vexlorn in the browser: http://127.0.0.1:${port}/`);
console.log(`(from another machine: ssh -L ${port}:127.0.0.1:${port} this-machine, then open the` +
  " same address there; Ctrl-C stops)");
