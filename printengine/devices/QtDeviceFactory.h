#pragma once

#include "printengine/Device.h"

// Folior's host on Qt: makes the devices for a job, shows the save dialog and
// the message box, and reads bitmaps with Qt's image reader. Needs a
// QApplication (the dialogs are widgets). A windowless host (no display, or a
// run into a PDF) shows nothing: its notices go to standard error and a job
// that needs a dialog ends with a result code.
class QtDeviceFactory : public folior::DeviceFactory {
public:
    explicit QtDeviceFactory(bool interactive = true) : interactive_(interactive) {}
    std::unique_ptr<folior::Device> create(const folior::OutputRequest& request) override;
    std::optional<std::string> askSaveFileName(const std::string& initialName) override;
    void showMessage(const std::string& text, const std::string& caption) override;
    folior::BitmapStatus readBitmap(const std::filesystem::path& file, folior::BitmapFile& out) override;
    bool canShowDialogs() const override { return interactive_; }

private:
    bool interactive_;
};
