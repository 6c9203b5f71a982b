#pragma once

// What the fuzz targets of the real devices share: Qt's offscreen platform
// (fonts, painting), a private folder for the files the devices write, and a
// host that shows nothing.

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "printengine/Device.h"
#include "printengine/devices/MetafileDevices.h"
#include "printengine/devices/PainterDevices.h"
#include "printengine/devices/QtBitmapReader.h"
#include "testing/FuzzFile.h"

namespace fuzzing {

inline void StartQt(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt remarks on every damaged input it reads (a seek past the end, ...):
    // said a million times, that would set the pace of the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication app(*argc, *argv);
}

// Makes the real devices, writing into Folder(); no dialog, no box.
class QuietHost : public folior::DeviceFactory {
public:
    std::unique_ptr<folior::Device> create(const folior::OutputRequest& request) override {
        switch (request.kind) {
        case folior::OutputKind::Clipboard: return std::make_unique<ClipboardDevice>(ClipboardStore(Folder()));
        case folior::OutputKind::Pdf:
            return std::make_unique<PdfDevice>((Folder() / "r.pdf").string(), request.orientation, "KmE.wyd");
        default: return std::make_unique<MetafileFileDevice>((Folder() / "$a1.emf").string());
        }
    }
    std::optional<std::string> askSaveFileName(const std::string&) override { return std::nullopt; }
    void showMessage(const std::string&, const std::string&) override {}
    folior::BitmapStatus readBitmap(const std::filesystem::path& file, folior::BitmapFile& out) override {
        return folior::readBitmapWithQt(file, out);
    }
    bool canShowDialogs() const override { return false; }
};

}  // namespace fuzzing
