#include "FormDesign.h"

#include <QString>
#include <QWidget>

#include <algorithm>

namespace obrin::design {

QRect designedPlace(std::string_view name) {
    const auto it = std::find_if(kComponentPlaces.begin(), kComponentPlaces.end(),
                                 [name](const ComponentPlace &c) { return c.name == name; });
    return it == kComponentPlaces.end() ? QRect() : it->rect;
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
    const QRect designed = designedPlace("Panel1");
    const int rightMargin = kClientSize.width() - (designed.x() + designed.width());
    const int bottomMargin = kClientSize.height() - (designed.y() + designed.height());
    const int width = std::max(0, clientSize.width() - designed.x() - rightMargin);
    const int top = clientSize.height() - bottomMargin - designed.height();
    return {designed.x(), top, width, designed.height()};
}

} // namespace obrin::design
