// The web map of the project's images and ground control points, drawn with Leaflet from the web channel's object
// "context". Texts come from `qvs_tr`. Without a tile address the markers lie on the plain background and nothing is
// fetched from anywhere.
"use strict";

const qvs_map = (function () {
    const kColors = {
        imageEnabled: { marker: "#FFFFFF", glyph: "#0C1B48" },
        imageDisabled: { marker: "#FFFFFF", glyph: "#808080" },
        groundControlPoint: { marker: "#FFFFFF", glyph: "green" },
        validationPoint: { marker: "#FFFFFF", glyph: "orange" },
    };
    const kMinimumSpan = 0.00001;
    const kMaxZoom = 23;
    const kMarkerSize = 24;

    const state = {
        context: null,
        map: null,
        elementId: null,
        tracks: null,
        markers: null,
        markerCount: 0,
        markerOf: new Map(), // Of each image object on show.
        followed: new WeakSet(), // The image objects whose signal is connected.
        pending: false,
        redraws: 0,
        signals: 0, // Of the context's change signals that arrived.
        moving: false,
        notice: "loading",
    };

    function showNotice(kind) {
        const texts = {
            "loading": qvs_tr.msg_loading,
            "data-error": qvs_tr.msg_data_error,
            "no-content": qvs_tr.msg_no_content,
            "map-error": qvs_tr.msg_map_error,
        };
        const box = document.getElementById("notice");
        box.textContent = kind in texts ? texts[kind] : "[unspecified error]";
        box.hidden = false;
        state.notice = kind;
    }

    function hideNotice() {
        document.getElementById("notice").hidden = true;
        state.notice = null;
    }

    function isLocated(element) {
        const position = element.position;
        return position !== null && typeof position === "object" && Number.isFinite(position.lat) &&
               Number.isFinite(position.lon);
    }

    function colorsOf(element) {
        if (element.kind === "image")
            return element.object.enabled ? kColors.imageEnabled : kColors.imageDisabled;
        return element.object.control ? kColors.validationPoint : kColors.groundControlPoint;
    }

    function typeText(element) {
        if (element.kind === "image")
            return element.object.enabled ? qvs_tr.elem_image_enabled : qvs_tr.elem_image_disabled;
        if (element.object.control === true)
            return qvs_tr.elem_validation_point;
        if (element.object.control === false)
            return qvs_tr.elem_ground_control_point;
        return "???";
    }

    function child(parent, tag, className, text) {
        const node = document.createElement(tag);
        if (className)
            node.className = className;
        if (text !== undefined)
            node.textContent = text;
        parent.appendChild(node);
        return node;
    }

    // Built when the popup opens, so that thousands of markers cost nothing until then.
    function callout(element) {
        const box = document.createElement("div");
        box.className = "callout";
        child(box, "div", "title", element.object.name);
        child(box, "div", "type", typeText(element)).style.color = colorsOf(element).glyph;
        const group = child(box, "div", "position_group");
        const position = element.object.position;
        for (const axis of ["x", "y", "z"]) {
            const row = child(group, "div", "position_element");
            child(row, "span", "position_key", position[axis + "Name"]);
            child(row, "span", "position_key", ": ");
            child(row, "span", "position_value", position[axis + "Text"]);
        }
        child(box, "div", "arrow");
        return box;
    }

    function markerIcon(element) {
        const colors = colorsOf(element);
        const kind = element.kind === "image" ? "image" : "gcp";
        return L.divIcon({
            className: "qvs_marker",
            html: `<div class="marker" style="background:${colors.marker};border-color:${colors.glyph}">` +
                  `<div class="glyph ${kind}" style="background-color:${colors.glyph}"></div></div>`,
            iconSize: [kMarkerSize, kMarkerSize],
            iconAnchor: [kMarkerSize / 2, kMarkerSize / 2],
            popupAnchor: [0, -13],
        });
    }

    function validList(name) {
        const value = state.context[name];
        if (Array.isArray(value))
            return value;
        console.error("Missing or invalid property: data_." + name);
        showNotice("data-error");
        return null;
    }

    function collectElements(groups, gcps) {
        const images = [];
        for (const group of groups)
            for (const image of group.images || [])
                if (isLocated(image))
                    images.push({ kind: "image", object: image, group });
        const points = gcps.filter(isLocated).map(gcp => ({ kind: "gcp", object: gcp }));
        return { images, points };
    }

    function boundsOf(elements) {
        let south = Infinity, west = Infinity, north = -Infinity, east = -Infinity;
        for (const element of elements) {
            const { lat, lon } = element.object.position;
            south = Math.min(south, lat);
            north = Math.max(north, lat);
            west = Math.min(west, lon);
            east = Math.max(east, lon);
        }
        if (![south, west, north, east].every(Number.isFinite))
            return null;
        const centre = [(south + north) / 2, (west + east) / 2];
        const latSpan = Math.max((north - south) / 2, kMinimumSpan);
        const lonSpan = Math.max((east - west) / 2, kMinimumSpan);
        return L.latLngBounds([centre[0] - latSpan, centre[1] - lonSpan], [centre[0] + latSpan, centre[1] + lonSpan]);
    }

    function ensureMap() {
        if (state.map)
            return true;
        if (typeof L === "undefined") {
            console.error("Could not find the map library");
            showNotice("map-error");
            return false;
        }
        state.map = L.map(state.elementId, {
            maxZoom: kMaxZoom,
            attributionControl: false,
            // The window's page buttons float over the top-left corner.
            zoomControl: false,
            scrollWheelZoom: true,
            renderer: L.canvas(),
        });
        L.control.zoom({ position: "bottomright" }).addTo(state.map);
        const address = state.context.tileAddress;
        if (typeof address === "string" && address.length > 0)
            L.tileLayer(address, { maxZoom: kMaxZoom, maxNativeZoom: 19 }).addTo(state.map);
        state.tracks = L.layerGroup().addTo(state.map);
        state.markers = L.layerGroup().addTo(state.map);
        state.map.on("movestart", () => { state.moving = true; });
        state.map.on("moveend", () => { state.moving = false; });
        return true;
    }

    function latLngOf(element) {
        return [element.object.position.lat, element.object.position.lon];
    }

    // Each white segment lies over the black ones of itself and of the next segment.
    function drawTracks(images) {
        state.tracks.clearLayers();
        const segments = [];
        for (let i = 0; i + 1 < images.length; ++i) {
            const [a, b] = [images[i], images[i + 1]];
            if (a.group === b.group && a.object.idIntrinsic === b.object.idIntrinsic)
                segments.push([latLngOf(a), latLngOf(b)]);
        }
        const style = { opacity: 1, lineCap: "round", lineJoin: "round", interactive: false };
        const line = (segment, color, weight) =>
            L.polyline(segment, Object.assign({ color, weight }, style)).addTo(state.tracks);
        segments.forEach((segment, i) => {
            line(segment, "#000000", 4);
            if (i > 0)
                line(segments[i - 1], "#FFFFFF", 2);
        });
        if (segments.length > 0)
            line(segments[segments.length - 1], "#FFFFFF", 2);
    }

    // An image's marker alone changes with its flag.
    function follow(element) {
        if (state.followed.has(element.object))
            return;
        state.followed.add(element.object);
        element.object.enabledChanged.connect(() => {
            const marker = state.markerOf.get(element.object);
            if (!marker)
                return;
            marker.setIcon(markerIcon(element));
            if (marker.isPopupOpen())
                marker.getPopup().update();
        });
    }

    // Higher elements lie on top: the offset outweighs any difference of screen rows.
    function drawMarkers(elements) {
        state.markers.clearLayers();
        state.markerOf.clear();
        const height = element => Number.isFinite(element.object.position.z) ? element.object.position.z : -Infinity;
        const scheduled = elements.map((element, order) => ({ element, order }));
        scheduled.sort((a, b) => height(a.element) - height(b.element) || a.order - b.order);
        scheduled.forEach(({ element }, rank) => {
            const marker = L.marker(latLngOf(element), { icon: markerIcon(element), zIndexOffset: rank * 100000 });
            marker.bindPopup(() => callout(element));
            if (element.kind === "image")
                follow(element);
            state.markerOf.set(element.object, marker);
            marker.addTo(state.markers);
        });
        state.markerCount = scheduled.length;
    }

    function clearLayers() {
        state.markerOf.clear();
        if (state.map) {
            state.tracks.clearLayers();
            state.markers.clearLayers();
        }
        state.markerCount = 0;
    }

    // The signals of one change come together: they give one redraw.
    function scheduleProcess() {
        ++state.signals;
        if (state.pending)
            return;
        state.pending = true;
        setTimeout(() => {
            state.pending = false;
            process();
        }, 0);
    }

    function process() {
        ++state.redraws;
        const context = state.context;
        if (typeof context.localCoordSys !== "boolean") {
            console.error("Missing or invalid property: data_.localCoordSys");
            showNotice("data-error");
            return;
        }
        if (context.localCoordSys) {
            console.warn("Coordinate system is local; nothing to do");
            clearLayers();
            showNotice("no-content");
            return;
        }
        const groups = validList("imageGroups");
        const gcps = groups && validList("gcps");
        if (!gcps)
            return;
        const { images, points } = collectElements(groups, gcps);
        const bounds = boundsOf(images.concat(points));
        if (!bounds) {
            clearLayers();
            showNotice("no-content");
            return;
        }
        if (!ensureMap())
            return;
        hideNotice();
        state.map.fitBounds(bounds, { padding: [kMarkerSize, kMarkerSize], animate: true });
        drawTracks(images);
        drawMarkers(images.concat(points));
    }

    // One channel for the life of the page, whose signals are connected once.
    function openChannel() {
        if (typeof QWebChannel === "undefined") {
            console.error("Cannot initialize Ardentis data object");
            return;
        }
        new QWebChannel(qt.webChannelTransport, channel => {
            state.context = channel.objects.context;
            for (const signal of ["localCoordSysChanged", "imageGroupsChanged", "gcpsChanged"])
                state.context[signal].connect(scheduleProcess);
            process();
        });
    }

    return {
        init(id) {
            if (state.elementId !== null)
                return;
            if (!document.getElementById(id)) {
                console.error("Could not find map HTML element: " + id);
                return;
            }
            state.elementId = id;
            showNotice("loading");
            openChannel();
        },
        // What the page shows now, for those who test it.
        status() {
            const map = state.map;
            const size = map ? map.getSize() : null;
            return {
                ready: state.context !== null && !state.moving && !state.pending,
                notice: state.notice,
                markers: state.markerCount,
                tracks: state.tracks ? state.tracks.getLayers().length : 0,
                redraws: state.redraws,
                signals: state.signals,
                zoom: map ? map.getZoom() : null,
                centre: map ? [map.getCenter().lat, map.getCenter().lng] : null,
                size: size ? [size.x, size.y] : null,
                pixelOrigin: map ? [map.getPixelOrigin().x, map.getPixelOrigin().y] : null,
                panePosition: map ? (pane => [pane.x, pane.y])(L.DomUtil.getPosition(map.getPane("mapPane"))) : null,
            };
        },
    };
})();
