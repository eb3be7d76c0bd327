#pragma once

#include <QString>

// The sound output, in a module of its own (libvaldmora_audio.so) that the
// game loads once its first frame is up: Qt Multimedia and the libraries it
// brings then cost the start-up nothing. Plain functions over an opaque
// handle, so no class is shared across the boundary.
struct AudioBackend {
    enum Event { END_OF_MEDIA, ERROR };
    // Called on the GUI thread; `text` says what went wrong (ERROR only).
    using Listener = void (*)(void *owner, Event event, const QString &text);

    bool (*has_output)();
    void *(*open)(const QString &file, Listener listener, void *owner);
    void (*play)(void *sound);
    void (*stop)(void *sound); // and rewind
    void (*set_volume)(void *sound, float volume);
    void (*close)(void *sound);

    // The module's backend, loaded on first use; nullptr (with one warning)
    // when the module cannot be found or loaded.
    static const AudioBackend *get();
};

// The module's one entry point.
using valdmora_audio_backend_fn = const AudioBackend *(*)();
