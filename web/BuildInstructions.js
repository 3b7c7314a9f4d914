// Writes the instructions page for the site at build time.
//   node BuildInstructions.js voidfarer.doc instructions.html
import { readFileSync, writeFileSync } from 'node:fs';
import { instructionsPage } from './InstructionsPage.js';

const [source, target] = process.argv.slice(2);
writeFileSync(target, instructionsPage(readFileSync(source, 'latin1')), 'latin1');
