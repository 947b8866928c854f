#include "engine/backend/web/Browser.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine::browser {

namespace {

// The JavaScript halves, as the browser runs them (the formatter does not know their syntax).
// clang-format off
EM_ASYNC_JS(void, WaitForAnimationFrame, (), {
    Module.frames = (Module.frames || 0) + 1;  // frames shown, for the page and its test
    await new Promise(resolve => requestAnimationFrame(resolve));
});

// 0 when the folder is mounted and loaded, else a message (freed by the caller).
EM_ASYNC_JS(char*, MountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        return allocateUTF8('cannot mount: ' + e);
    }
    const failure = await new Promise(resolve => FS.syncfs(true, resolve));
    return failure ? allocateUTF8('cannot read it back: ' + failure) : 0;
});

EM_JS(void, StartStore, (), {
    // One store at a time; writes made meanwhile are taken by one more store after it.
    if (!Module.brickfireStore) {
        const store = {running: false, again: false};
        store.run = () => {
            store.running = true;
            store.again = false;
            FS.syncfs(false, failure => {
                store.running = false;
                if (failure) console.error('[error] the browser did not store the progress: ' + failure);
                if (Module.onStored) Module.onStored(failure);
                if (store.again) store.run();
            });
        };
        Module.brickfireStore = store;
    }
    const store = Module.brickfireStore;
    if (store.running)
        store.again = true;
    else
        store.run();
});

// 0 when `url` was written to `path`, else a message (freed by the caller).
EM_ASYNC_JS(char*, Fetch, (const char* url, const char* path), {
    const from = UTF8ToString(url), to = UTF8ToString(path);
    try {
        const response = await fetch(from);
        if (!response.ok) return allocateUTF8(response.status + ' ' + response.statusText);
        const bytes = new Uint8Array(await response.arrayBuffer());
        FS.mkdirTree(to.substring(0, to.lastIndexOf('/')) || '/');
        FS.writeFile(to, bytes);
        return 0;
    } catch (e) {
        return allocateUTF8(String(e));
    }
});
EM_JS(void, GameEnded, (int code), {
    if (Module.onGameEnded) Module.onGameEnded(code);
});
// clang-format on

// Logs `failure` after `what` and frees it; true when there was none.
bool Succeeded(char* failure, const std::string& what) {
    if (!failure) return true;
    log::error(what, ": ", failure);
    free(failure);
    return false;
}

}  // namespace

void WaitForNextFrame() {
    WaitForAnimationFrame();
}

bool KeepFolder(const std::string& folder) {
    return Succeeded(MountAndLoad(folder.c_str()),
                     "the browser cannot keep \"" + folder + "\" (progress lasts only this visit)");
}

void StoreKeptFolders() {
    StartStore();
}

void TellGameEnded(int exitCode) {
    GameEnded(exitCode);
}

bool Download(const std::string& url, const std::string& path) {
    return Succeeded(Fetch(url.c_str(), path.c_str()), "cannot download \"" + url + "\"");
}

}  // namespace engine::browser
