#include "FormDesign.h"

#include <QString>
#include <QWidget>

namespace obrin::design {

QRect designedPlace(std::string_view name) {
    const Component *component = findComponent(name);
    return component ? toQRect(component->place) : QRect();
}

void applyDesignedPlaces(QWidget &form) {
    for (const auto &place : kComponentPlaces) {
        const QString name = QString::fromUtf8(place.name.data(), qsizetype(place.name.size()));
        if (auto *w = form.findChild<QWidget *>(name)) {
            w->setGeometry(place.rect);
        }
    }
}

QRect anchoredPanelPlace(QSize clientSize) {
    return toQRect(anchoredPanelPlace(Size{clientSize.width(), clientSize.height()}));
}

} // namespace obrin::design
