// The page: the fields, the preview and the downloads, on the core compiled to WebAssembly (quillmark.js).
// The settings live in the page's address as the command line's words, so a link reproduces a code:
//   index.html?type=two-track&part=1234&part=567:%23ff0000&mag=150&height=8&bwa=0&margin=6
// A `time` word (seconds since 1970) fixes the time written into downloaded files, as SOURCE_DATE_EPOCH
// fixes it for quillmark-cli.
"use strict";

(async () => {
    performance.mark("quillmark-start");
    const core = await createQuillmark({deflate: (bytes, level) => pako.deflate(bytes, {level})});
    const description = core.describe();
    const $ = (id) => document.getElementById(id);

    const state = {words: null, drawn: null, time: -1, typed: null};
    const partFields = [];
    const dimensionFields = {};

    // The fields, from the core's tables.
    for (const type of description.types) $("type").add(new Option(type.noun, type.key));
    for (let k = 0; k < description.partCount; ++k) {
        const row = document.createElement("div");
        row.className = "part";
        row.innerHTML = `<label>Part ${k + 1} <input class="number" name="part${k + 1}" inputmode="numeric"></label>
            <input class="ink" name="ink${k + 1}" aria-label="Part ${k + 1} ink" placeholder="#000000">
            <input class="swatch" type="color" aria-label="Part ${k + 1} colour" value="#000000">`;
        $("parts").append(row);
        const field = {number: row.querySelector(".number"), ink: row.querySelector(".ink"),
                       swatch: row.querySelector(".swatch"), kept: ""};
        partFields.push(field);
        field.number.addEventListener("input", () => partTyped(k));
        field.ink.addEventListener("change", () => redraw());
        field.swatch.addEventListener("input", () => {
            field.ink.value = field.swatch.value;
            redraw();
        });
    }
    for (const dimension of description.dimensions) {
        const row = document.createElement("label");
        row.className = "row dimension";
        row.innerHTML = `<span class="title">${dimension.title}</span>
            <input type="number" name="${dimension.key}" min="${dimension.low}" max="${dimension.high}"
                   step="${dimension.step}" value="${dimension.start}"> <span>${dimension.unit}</span>
            <span class="hint">${dimension.low} to ${dimension.high}</span>`;
        $("dimensions").append(row);
        const input = row.querySelector("input");
        dimensionFields[dimension.key] = input;
        input.addEventListener("input", () => redraw());
        // As the window does when a field loses the focus: the value brought within its limits.
        input.addEventListener("change", () => {
            redraw();
            input.value = state.words[dimension.key];
        });
    }
    $("type").addEventListener("change", () => {
        for (const field of partFields) field.kept = field.number.value;
        redraw();
    });

    // The window's check of a part field as it is typed: a refused text is taken back, with its message.
    function partTyped(k) {
        performance.mark("quillmark-key");
        state.typed = performance.now();
        const field = partFields[k];
        const check = core.checkPart(field.kept, field.number.value, $("type").value);
        field.number.value = check.text;
        field.kept = check.text;
        showAlert(check.message);
        redraw();
    }

    function showAlert(message) {
        $("alert").textContent = message;
        $("alert").hidden = !message;
    }

    // The words the fields hold: parts up to the first empty one, a part's ink only when given.
    function fieldWords() {
        const words = {type: $("type").value, parts: []};
        for (const field of partFields) {
            if (!field.number.value || field.number.disabled) break;
            const ink = field.ink.value.trim();
            words.parts.push(ink && ink !== "#000000" ? `${field.number.value}:${ink}` : field.number.value);
        }
        for (const key in dimensionFields) words[key] = dimensionFields[key].value;
        return words;
    }

    function setFields(words) {
        $("type").value = words.type || "parts";
        partFields.forEach((field, k) => {
            const word = (words.parts || [])[k] || "";
            const colon = word.indexOf(":");
            field.number.value = field.kept = colon < 0 ? word : word.slice(0, colon);
            field.ink.value = colon < 0 ? "" : word.slice(colon + 1);
            if (/^#[0-9a-f]{6}$/i.test(field.ink.value)) field.swatch.value = field.ink.value;
        });
        for (const key in dimensionFields) if (words[key] !== undefined) dimensionFields[key].value = words[key];
    }

    function queryOf(words) {
        const query = new URLSearchParams();
        if (words.type !== "parts") query.append("type", words.type);
        for (const part of words.parts) query.append("part", part);
        for (const dimension of description.dimensions)
            if (words[dimension.key] !== dimension.start) query.append(dimension.key, words[dimension.key]);
        if (state.time >= 0) query.append("time", String(state.time));
        return query.toString();
    }

    function wordsOfQuery(search) {
        const query = new URLSearchParams(search);
        const words = {type: query.get("type") || "parts", parts: query.getAll("part")};
        for (const dimension of description.dimensions)
            words[dimension.key] = query.get(dimension.key) ?? dimension.start;
        const time = Number(query.get("time"));
        if (query.has("time") && Number.isFinite(time) && time >= 0) state.time = time;
        return words;
    }

    // Draws the fields' code: the preview at its printed size, its size in mm, the readability line, the
    // findings and the names of the downloads; keeps the address in step.
    function redraw(words = fieldWords()) {
        const drawn = core.draw(words);
        state.drawn = drawn;
        state.words = drawn.words;
        const onePart = drawn.words.type !== "parts";
        partFields.forEach((field, k) => {
            field.number.disabled = k > 0 && (onePart || !partFields[k - 1].number.value);
            field.ink.disabled = field.swatch.disabled = field.number.disabled;
            if (document.activeElement !== field.swatch) field.swatch.value = drawn.swatches[k];
        });

        const picture = $("picture");
        picture.innerHTML = drawn.svg.slice(drawn.svg.indexOf("<svg"));
        const svg = picture.querySelector("svg");
        svg.setAttribute("width", `${drawn.widthPt}pt`);
        svg.setAttribute("height", `${drawn.heightPt}pt`);
        svg.setAttribute("role", "img");
        svg.setAttribute("aria-label", `The code, ${drawn.widthLabel} by ${drawn.heightLabel} mm`);
        $("width-label").textContent = `${drawn.widthLabel} mm`;
        $("height-label").textContent = `${drawn.heightLabel} mm`;
        $("reading").textContent = drawn.reading;
        $("findings").replaceChildren(...drawn.findings.map((text) => {
            const item = document.createElement("li");
            item.textContent = text;
            return item;
        }));
        const problems = [...drawn.errors, ...drawn.warnings].map((p) => `${p.word}: ${p.message}`);
        if (drawn.problem) problems.push(drawn.problem);
        $("problems").textContent = problems.join("\n");
        $("problems").hidden = problems.length === 0;
        for (const button of document.querySelectorAll("#downloads button")) button.disabled = !!drawn.problem;

        history.replaceState(null, "", `${location.pathname}?${queryOf(drawn.words)}`);
        requestAnimationFrame(() => setTimeout(() => painted(), 0));
    }

    // After the browser has shown the new preview: the time from the keystroke that asked for it.
    function painted() {
        if (state.typed === null) return;
        state.typed = null;
        performance.mark("quillmark-redrawn");
        performance.measure("quillmark-keystroke-to-preview", "quillmark-key", "quillmark-redrawn");
    }

    function download(which) {
        const id = which === "pdfx" ? "pdf" : which;
        const written = core.write(state.words, id, state.time, which === "pdf", 0);
        if (written.problem) return showAlert(written.problem);
        const name = state.drawn.names[id];
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([written.bytes], {type: "application/octet-stream"}));
        link.download = name;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
    for (const button of document.querySelectorAll("#downloads button"))
        button.addEventListener("click", () => download(button.dataset.format));

    // Opening a document or a Quillmark PDF: its settings fill the fields.
    async function openFile(file) {
        const opened = core.open(new Uint8Array(await file.arrayBuffer()));
        if (!opened.words) return showAlert(opened.problem);
        showAlert(opened.changes.join(" "));
        setFields(opened.words);
        redraw();
    }
    $("open").addEventListener("change", () => $("open").files[0] && openFile($("open").files[0]));
    document.addEventListener("dragover", (event) => {
        event.preventDefault();
        document.body.classList.add("dragging");
    });
    document.addEventListener("dragleave", () => document.body.classList.remove("dragging"));
    document.addEventListener("drop", (event) => {
        event.preventDefault();
        document.body.classList.remove("dragging");
        if (event.dataTransfer.files[0]) openFile(event.dataTransfer.files[0]);
    });

    // The first drawing, from the address.
    const start = wordsOfQuery(location.search);
    setFields(start);
    redraw();
    const first = core.draw(start); // the address's own errors, before the fields had their say
    if (first.errors.length) showAlert(first.errors.map((p) => `${p.word}: ${p.message}`).join("\n"));
    requestAnimationFrame(() => setTimeout(() => {
        performance.mark("quillmark-first-paint");
        performance.measure("quillmark-load-to-first-paint", undefined, "quillmark-first-paint");
        document.documentElement.dataset.ready = "true";
    }, 0));
    window.quillmark = {core, state, setFields, redraw};
})();
