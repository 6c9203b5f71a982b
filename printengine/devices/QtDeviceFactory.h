#pragma once

#include "printengine/Device.h"

// Folior's host on Qt: makes the devices for a job and shows the save dialog
// and the message box. Needs a QApplication (the dialogs are widgets).
class QtDeviceFactory : public folior::DeviceFactory {
public:
    std::unique_ptr<folior::Device> create(const folior::OutputRequest& request) override;
    std::optional<std::string> askSaveFileName(const std::string& initialName) override;
    void showMessage(const std::string& text, const std::string& caption) override;
};
