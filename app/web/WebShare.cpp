/*
 * Hands a PNG held in wasm memory to the browser, either through the system share sheet or as a
 * download. Share and Download differ only in the flag they pass to Hand; the script does the work
 * and answers with a code, which Hand turns into a result and a message for the player. When
 * sharing is asked for but the browser cannot share the file, the same call falls through to the
 * download, so Share can also end with the "Downloaded as" message.
 */
#include "app/web/WebShare.h"

#include <emscripten.h>

// clang-format off
// 1: handed to the share sheet, 2: downloaded, 0: the browser refused both.
// The share sheet answers later; a player who closes it has not failed.
EM_JS(int, phonecase_share_png, (const char* name, const uint8_t* bytes, int size, int shareSheet), {
    try {
        var fileName = UTF8ToString(name);
        // slice copies the bytes out of the wasm heap, so a share or download that continues after
        // this call does not depend on the caller's buffer.
        var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'image/png'});
        if (shareSheet && typeof File === 'function' && navigator.canShare) {
            var file = new File([blob], fileName, {type: 'image/png'});
            if (navigator.canShare({files: [file]})) {
                navigator.share({files: [file], title: 'My phone case'}).catch(function (e) {
                    if (!e || e.name !== 'AbortError') console.warn('phonecase: sharing failed', e);
                });
                return 1;
            }
        }
        var url = URL.createObjectURL(blob);
        var link = document.createElement('a');
        link.href = url;
        link.download = fileName;
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The click only starts the download, so the URL stays valid for 30 seconds; revoking it
        // at once could cut the download off.
        setTimeout(function () { URL.revokeObjectURL(url); }, 30000);
        return 2;
    } catch (e) {
        console.warn('phonecase: the picture could not be handed out', e);
        return 0;
    }
});
// Whether this browser can hand a PNG file to the system's share sheet.
EM_JS(int, phonecase_can_share_png, (), {
    try {
        if (typeof File !== 'function' || !navigator.canShare) return 0;
        // canShare only asks and opens nothing, so eight zero bytes typed as a PNG are enough for
        // the probe.
        return navigator.canShare({files: [new File([new Uint8Array(8)], 'case.png', {type: 'image/png'})]}) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace app::web {
namespace {

engine::PictureShelf::Outcome Hand(const std::string& fileName, std::string_view png, bool shareSheet) {
    const int how = phonecase_share_png(fileName.c_str(), reinterpret_cast<const uint8_t*>(png.data()),
                                        static_cast<int>(png.size()), shareSheet ? 1 : 0);
    if (how == 1) return {true, "Choose where to share your case"};
    if (how == 2) return {true, "Downloaded as " + fileName};
    return {false, "The browser did not let the picture out"};
}

}  // namespace

bool WebShare::CanShareFiles() { return phonecase_can_share_png() != 0; }

engine::PictureShelf::Outcome WebShare::Share(const std::string& fileName, std::string_view png) {
    return Hand(fileName, png, true);
}

engine::PictureShelf::Outcome WebShare::Download(const std::string& fileName, std::string_view png) {
    return Hand(fileName, png, false);
}

}  // namespace app::web
