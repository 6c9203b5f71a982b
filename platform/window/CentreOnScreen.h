#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Places a window in the middle of the screen it is on (left = (screen width
// - window width) / 2, top likewise). Every window of the program calls it
// when it is shown.
inline void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}
