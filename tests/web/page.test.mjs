// The page in headless Chromium: every file it downloads is the file quillmark-cli makes from the same words
// at the same time, byte for byte, over a table of codes; typing, a dimension's limits, the window's
// messages for refused parts, opening a document, and the address that keeps the settings. Prints the
// first paint and the time from a keystroke to the redrawn preview of the widest code.
//
//   node page.test.mjs CLI SITE_DIR BROWSER
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import {pathToFileURL} from "node:url";
import puppeteer from "puppeteer-core";

const [cli, site, browserPath] = process.argv.slice(2);
const TIME = 1765000000; // the time written into every file, for the page and SOURCE_DATE_EPOCH alike
const work = fs.mkdtempSync(path.join(os.tmpdir(), "quillmark-web-"));

let passed = 0;
let failed = 0;
async function check(name, body) {
    try {
        await body();
        passed++;
        console.log(`ok      ${name}`);
    } catch (error) {
        failed++;
        console.log(`FAILED  ${name}\n        ${String(error.stack || error).split("\n").join("\n        ")}`);
    }
}
function expect(condition, message) {
    if (!condition) throw new Error(message);
}
function equal(actual, expected, what) {
    expect(actual === expected, `${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

// The command line's options for the same words as a page address.
function cliOptions(words) {
    const options = [];
    if (words.type) options.push("--type", words.type);
    for (const part of words.parts) options.push("--part", part);
    for (const key of ["mag", "height", "bwa", "margin"]) if (words[key] !== undefined) options.push(`--${key}`, words[key]);
    return options;
}
function queryOf(words) {
    const query = new URLSearchParams();
    if (words.type) query.append("type", words.type);
    for (const part of words.parts) query.append("part", part);
    for (const key of ["mag", "height", "bwa", "margin"]) if (words[key] !== undefined) query.append(key, words[key]);
    query.append("time", String(TIME));
    return query.toString();
}
const cliEnv = {...process.env, SOURCE_DATE_EPOCH: String(TIME), TZ: "UTC"};
function cliFile(words, format) {
    const folder = fs.mkdtempSync(path.join(work, "cli-"));
    // Without -o the command line names the file as Save As proposes.
    const extra = format === "pdfx" || format === "pdf" ? ["-f", "pdf"] : ["-f", format];
    if (format === "pdf") extra.push("--plain-pdf");
    execFileSync(cli, ["make", ...cliOptions(words), ...extra], {cwd: folder, env: cliEnv, stdio: "pipe"});
    const [name] = fs.readdirSync(folder);
    return {name, bytes: fs.readFileSync(path.join(folder, name))};
}

const FORMATS = ["eps", "pdfx", "pdf", "svg", "tiff"];
const MODELS = [
    {parts: ["1234"]},
    {parts: ["1234", "567:#ff0000"], mag: "150"},
    {parts: ["0", "65534:cmyk=0,90.5,85,0", "007", "3:spot=Brand Red@0,90,85,0", "42:#00aa33"], height: "7.25"},
    {parts: ["65534"], mag: "500", height: "100", bwa: "-100", margin: "30"},
    {parts: ["12", "34"], mag: "50", height: "5", bwa: "250", margin: "5"},
    {type: "one-value", parts: ["131070"], mag: "123.5"},
    {type: "one-value", parts: ["3:cmyk=100,0,0,0"], bwa: "-12.125"},
    {type: "two-track", parts: ["64570080"], height: "12"},
    {type: "two-track", parts: ["4:spot=Pantone 286 C@100,66,0,2"], mag: "75", margin: "8"},
];

const serverRoot = path.resolve(site);
const server = http.createServer((request, response) => {
    const file = path.join(serverRoot, decodeURIComponent(new URL(request.url, "http://x").pathname));
    if (!file.startsWith(serverRoot) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
        response.writeHead(404).end();
        return;
    }
    const type = {".html": "text/html", ".js": "text/javascript", ".css": "text/css"}[path.extname(file)];
    response.writeHead(200, {"content-type": type || "application/octet-stream"}).end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const served = `http://127.0.0.1:${server.address().port}/index.html`;
const fileUrl = pathToFileURL(path.join(serverRoot, "index.html")).href;

const browser = await puppeteer.launch({
    executablePath: browserPath,
    headless: true,
    env: {...process.env, TZ: "UTC"},
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", `--user-data-dir=${path.join(work, "profile")}`],
});
const page = await browser.newPage();
await page.emulateTimezone("UTC");
const requests = [];
page.on("request", (request) => requests.push(request.url()));
const errors = [];
page.on("pageerror", (error) => errors.push(String(error)));

const downloads = path.join(work, "downloads");
fs.mkdirSync(downloads);
const session = await browser.target().createCDPSession();
await session.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads, eventsEnabled: true});
const started = new Map();
const finished = new Map();
session.on("Browser.downloadWillBegin", (event) => started.set(event.guid, event.suggestedFilename));
session.on("Browser.downloadProgress", (event) => {
    if (event.state === "completed" || event.state === "canceled") finished.set(event.guid, event.state);
});

async function open(url) {
    await page.goto(url);
    await page.waitForSelector("html[data-ready=true]", {timeout: 60000});
}
// Clicks the format's button and returns the downloaded file's name and bytes.
async function download(format) {
    const before = new Set(started.keys());
    await page.click(`#downloads button[data-format=${format}]`);
    const deadline = Date.now() + 60000;
    let guid;
    while (!(guid && finished.has(guid))) {
        expect(Date.now() < deadline, `no download of ${format}`);
        guid ??= [...started.keys()].find((g) => !before.has(g));
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    equal(finished.get(guid), "completed", `the download of ${format}`);
    const name = started.get(guid);
    const file = path.join(downloads, name);
    const bytes = fs.readFileSync(file);
    fs.rmSync(file);
    return {name, bytes};
}
async function sameAsCli(words, format) {
    const mine = await download(format);
    const theirs = cliFile(words, format);
    equal(mine.name, theirs.name, `${format} file name`);
    expect(mine.bytes.equals(theirs.bytes),
           `${format} of ${JSON.stringify(words)}: ${mine.bytes.length} bytes differ from the command line's ` +
           `${theirs.bytes.length}`);
}
const text = (selector) => page.$eval(selector, (node) => node.textContent);

await check("the page loads from file:// and draws the code of its address", async () => {
    await open(`${fileUrl}?part=1234&part=567:%23ff0000&mag=150`);
    expect((await text("#reading")).startsWith("Reads as"), `reading line ${await text("#reading")}`);
    equal(await page.$eval("input[name=part2]", (e) => e.value), "567", "part 2");
    equal(await page.$eval("input[name=ink2]", (e) => e.value), "#ff0000", "part 2's ink");
    equal(await page.$eval("input[name=mag]", (e) => e.value), "150", "mag");
    const svg = await page.$eval("#picture svg", (e) => [e.getAttribute("width"), e.getBoundingClientRect().width]);
    expect(svg[0].endsWith("pt") && svg[1] > 50, `the preview at its size: ${svg}`);
    expect(/^\d*\.\d\d mm$/.test(await text("#width-label")), `width label ${await text("#width-label")}`);
});

await check("the page loads from a static server and asks nothing of the network after loading", async () => {
    requests.length = 0;
    await open(`${served}?part=77`);
    // The WebAssembly comes from a data: address inside quillmark.js, which is no request to anyone.
    const asked = requests.filter((url) => !url.startsWith("data:"));
    const outside = asked.filter((url) => !url.startsWith(`http://127.0.0.1:${server.address().port}/`));
    equal(outside.map((url) => url.slice(0, 80)).join(" "), "", "requests beyond the page's server");
    const loaded = asked.map((url) => new URL(url).pathname).sort().join(" ");
    equal(loaded, "/app.js /deflate.js /index.html /quillmark.js /style.css", "the page's files");
});

for (const words of MODELS) {
    await check(`every download equals quillmark-cli make: ${queryOf(words)}`, async () => {
        await open(`${fileUrl}?${queryOf(words)}`);
        for (const format of FORMATS) await sameAsCli(words, format);
    });
}

await check("typed parts and a changed dimension download as the command line makes them", async () => {
    await open(`${fileUrl}?time=${TIME}`);
    await page.type("input[name=part1]", "1234");
    await page.type("input[name=part2]", "567");
    await page.$eval("input[name=ink2]", (e) => { e.value = "cmyk=0,100,100,0"; e.dispatchEvent(new Event("change")); });
    await page.click("input[name=mag]", {clickCount: 3});
    await page.type("input[name=mag]", "150");
    const query = new URL(page.url()).searchParams;
    equal(query.getAll("part").join(" "), "1234 567:cmyk=0,100,100,0", "the address's parts");
    equal(query.get("mag"), "150", "the address's mag");
    const words = {parts: ["1234", "567:cmyk=0,100,100,0"], mag: "150"};
    for (const format of ["eps", "pdfx"]) await sameAsCli(words, format);
});

await check("a dimension outside its limits is brought within them when the field is left", async () => {
    await open(`${fileUrl}?part=1234&time=${TIME}`);
    await page.click("input[name=height]", {clickCount: 3});
    await page.type("input[name=height]", "300");
    await page.keyboard.press("Tab");
    equal(await page.$eval("input[name=height]", (e) => e.value), "100", "the height");
    expect((await text("#problems")).includes("outside 5 to 100, 100 is used"), await text("#problems"));
    await sameAsCli({parts: ["1234"], height: "100"}, "eps");
});

await check("refused parts give the window's messages and keep the field's text", async () => {
    const cases = [
        {type: "parts", typed: "70000", kept: "7000", message: "65534 is the MAX!"},
        {type: "parts", typed: "12a", kept: "12", message: "Numbers Only Please!"},
        {type: "one-value", typed: "131071", kept: "13107", message: "131070 is the MAX!"},
        {type: "two-track", typed: "64570081", kept: "6457008", message: "64570080 is the MAX!"},
    ];
    for (const c of cases) {
        await open(`${fileUrl}?type=${c.type}`);
        await page.type("input[name=part1]", c.typed);
        equal(await page.$eval("input[name=part1]", (e) => e.value), c.kept, `${c.type} ${c.typed}: the field`);
        equal(await text("#alert"), c.message, `${c.type} ${c.typed}: the message`);
        // The command line refuses the same text with the same words.
        let said = "";
        try {
            execFileSync(cli, ["make", "--type", c.type, "--part", c.typed, "-o", "-"], {env: cliEnv, stdio: "pipe"});
        } catch (error) {
            said = String(error.stderr);
        }
        expect(said.includes(c.message), `quillmark-cli said ${said}`);
    }
});

await check("the address's refused words are named with the command line's messages", async () => {
    await open(`${fileUrl}?part=1234&mag=abc&part=5:%23zz0000`);
    const alert = await text("#alert");
    expect(alert.includes("mag: not a number"), alert);
    expect(alert.includes("is not a colour"), alert);
});

await check("opening a document and a Quillmark PDF fills the fields with their settings", async () => {
    const words = {type: "two-track", parts: ["98765:spot=Brand Blue@100,60,0,0"], mag: "80", height: "9"};
    for (const format of ["eps", "pdfx"]) {
        const made = cliFile(words, format);
        const file = path.join(work, made.name);
        fs.writeFileSync(file, made.bytes);
        await open(`${fileUrl}?part=1&time=${TIME}`);
        const input = await page.$("#open");
        await input.uploadFile(file);
        await page.waitForFunction(() => document.querySelector("input[name=part1]").value === "98765");
        equal(await page.$eval("#type", (e) => e.value), "two-track", `${format}: the type`);
        equal(await page.$eval("input[name=ink1]", (e) => e.value), "spot=Brand Blue@100,60,0,0", `${format}: the ink`);
        equal(await page.$eval("input[name=mag]", (e) => e.value), "80", `${format}: mag`);
        await sameAsCli(words, "eps");
    }
});

await check("the first paint and a keystroke's redrawn preview of the widest code are measured", async () => {
    const widest = "part=65534&part=65534&part=65534&part=65534&part=6553&mag=500";
    await open(`${fileUrl}?${widest}`);
    const first = await page.evaluate(() => performance.getEntriesByName("quillmark-load-to-first-paint")[0].duration);
    const times = [];
    for (let k = 0; k < 5; ++k) {
        await page.$eval("input[name=part5]", (e) => { e.value = "6553"; });
        await page.focus("input[name=part5]");
        await page.keyboard.press("End");
        await page.keyboard.type("4");
        await page.waitForFunction((n) => performance.getEntriesByName("quillmark-keystroke-to-preview").length > n, {}, k);
        times.push(await page.evaluate((n) => performance.getEntriesByName("quillmark-keystroke-to-preview")[n].duration, k));
    }
    equal(await page.$eval("input[name=part5]", (e) => e.value), "65534", "part 5");
    const width = await text("#width-label");
    times.sort((a, b) => a - b);
    console.log(`        first paint ${first.toFixed(0)} ms after navigation; keystroke to redrawn preview of the ` +
                `widest code (${width} wide) ${times[2].toFixed(1)} ms median of ${times.length} ` +
                `(${times[0].toFixed(1)} to ${times[times.length - 1].toFixed(1)})`);
    expect(first > 0 && times[2] > 0, "both measured");
});

await check("no script errors on the page", async () => {
    equal(errors.join("\n"), "", "page errors");
});

await browser.close();
server.close();
fs.rmSync(work, {recursive: true, force: true});
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
