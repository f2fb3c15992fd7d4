#pragma once

#include <QObject>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace obrin::bench {

// Notes which of twelve calendars got a paint event since the last reset. A calendar counts
// as painted when it or any widget inside it paints, so a composite stock calendar and a
// single painted control are judged alike. Without this a step that only queued updates, or
// painted nothing, would pass for a fast one.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(const std::array<QWidget *, 12> &calendars, QObject *parent = nullptr);

    void reset() {
        painted_ = 0;
        paints_ = 0;
        firstPaint_.reset();
    }
    bool allPainted() const { return painted_ == kAll; }
    int paintedCount() const;
    // Paint events seen, counting every widget inside the calendars.
    int paints() const { return paints_; }
    // When the first of them began to paint.
    std::optional<std::chrono::steady_clock::time_point> firstPaint() const { return firstPaint_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr std::uint32_t kAll = (1u << 12) - 1;
    std::unordered_map<QObject *, int> owner_;
    std::uint32_t painted_ = 0;
    int paints_ = 0;
    std::optional<std::chrono::steady_clock::time_point> firstPaint_;
};

} // namespace obrin::bench
