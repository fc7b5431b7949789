// node laz_to_records.cjs IN.laz OUT: writes the uncompressed point records.
const fs = require("fs");
const { createLazPerf } = require("laz-perf");

createLazPerf().then((laz) => {
    const file = fs.readFileSync(process.argv[2]);
    const input = laz._malloc(file.length);
    laz.HEAPU8.set(file, input);
    const reader = new laz.LASZip();
    reader.open(input, file.length);

    const length = reader.getPointLength();
    const record = laz._malloc(length);
    const records = Buffer.alloc(reader.getCount() * length);
    for (let at = 0; at < records.length; at += length) {
        reader.getPoint(record);
        records.set(laz.HEAPU8.subarray(record, record + length), at);
    }
    fs.writeFileSync(process.argv[3], records);
});
