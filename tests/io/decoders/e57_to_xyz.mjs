// node --experimental-wasm-modules e57_to_xyz.mjs IN.e57 OUT: writes a line "x y z [red green blue]" for each point.
import fs from "fs";
import { convertE57 } from "web-e57";

fs.writeFileSync(process.argv[3], convertE57(fs.readFileSync(process.argv[2]), "XYZ"));
