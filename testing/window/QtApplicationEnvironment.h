#pragma once

#include <QApplication>
#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>

// One QApplication for every test of a window-test executable: drawings need
// it for text, dialogs and windows for widgets. The offscreen platform needs
// no display. Each executable registers one, under its own name:
//   ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment("name"));
class QtApplicationEnvironment : public ::testing::Environment {
public:
    explicit QtApplicationEnvironment(std::string name) : name_(std::move(name)) {}

    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        argv_[0] = name_.data();
        app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override { delete app_; }

private:
    std::string name_;  // QApplication keeps argc and argv for its whole life
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    QApplication* app_ = nullptr;
};
