#include "sound/audio_backend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "core/log.h"

const AudioBackend *AudioBackend::get()
{
    static const AudioBackend *const backend = []() -> const AudioBackend * {
        // Beside the game (the build tree), where the package puts it
        // (/usr/games/../lib/games/valdmora), and one folder up (the tests' and
        // benchmarks' own folders in the build tree).
        const QString exe = QCoreApplication::applicationDirPath();
        const QString name = QStringLiteral("/libvaldmora_audio.so");
        QString why = QStringLiteral("未找到 libvaldmora_audio.so"); // not translated: for the log
        for (const QString &dir : {exe, exe + QStringLiteral("/../lib/games/valdmora"), exe + QStringLiteral("/..")}) {
            if (!QFileInfo::exists(dir + name)) continue;
            QLibrary module(dir + name); // stays loaded: QLibrary never unloads on its own
            if (auto entry = reinterpret_cast<valdmora_audio_backend_fn>(module.resolve("valdmora_audio_backend")))
                return entry();
            why = module.errorString();
        }
        Log::warn("SFX", QStringLiteral("无法加载音频模块，音效静音: ") + why);
        return nullptr;
    }();
    return backend;
}
