// Serves the site folder on 127.0.0.1 until stopped: node serve.js FOLDER [PORT]
import { serveSite } from './StaticServer.js';

const [folder, port = '0'] = process.argv.slice(2);
const { address } = await serveSite(folder, Number(port));
console.log(`Voidfarer is served at ${address}  (Ctrl-C stops it)`);
