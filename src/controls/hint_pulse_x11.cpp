#include "controls/hint_pulse.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// Frames kept by the X server as pixmaps: showing one is a copy from the
// pixmap to the window, a request of a few bytes with no answer to wait for.
class X11HintScreen final : public HintScreen {
public:
    explicit X11HintScreen(xcb_connection_t* connection)
        : _connection(connection)
    {
    }

    ~X11HintScreen() override
    {
        // After the application the connection is gone, and the server frees its pixmaps itself.
        if (!stillConnected()) {
            return;
        }
        drop();
        if (_gc != 0) {
            xcb_free_gc(_connection, _gc);
        }
        xcb_flush(_connection);
    }

    bool accepts(QWidget* window) override
    {
        QWindow* handle = window->windowHandle();
        if (!handle || !handle->handle()) {
            return false;
        }
        const auto id = static_cast<xcb_window_t>(handle->winId());
        if (id != _checked) {
            const xcb_window_t root = _root;
            _checked = id;
            _fits = fits(id);
            if (_root != root && _gc != 0) {
                // Pixmaps and their context belong to one screen.
                drop();
                xcb_free_gc(_connection, _gc);
                _gc = 0;
            }
        }
        return _fits;
    }

    bool keeps(int key) const override { return _frames.contains(key); }

    void keep(int key, const QImage& frame) override
    {
        const QImage image =
            frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
        if (image.size() != _size) {
            drop();
            _size = image.size();
        }
        if (_frames.contains(key) || image.isNull()) {
            return;
        }
        const xcb_pixmap_t pixmap = xcb_generate_id(_connection);
        xcb_create_pixmap(_connection, kDepth, pixmap, _root, static_cast<uint16_t>(image.width()),
                          static_cast<uint16_t>(image.height()));
        if (_gc == 0) {
            // No exposure events: a copy to a covered window answers nothing.
            _gc = xcb_generate_id(_connection);
            const uint32_t noExposures = 0;
            xcb_create_gc(_connection, _gc, pixmap, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        }
        // Row bands that fit one request each.
        const auto stride = static_cast<uint32_t>(image.bytesPerLine());
        const uint64_t limit =
            std::min<uint64_t>(uint64_t{xcb_get_maximum_request_length(_connection)} * 4 - 64, 1 << 18);
        const int band = std::max(1, static_cast<int>(limit / stride));
        for (int y = 0; y < image.height(); y += band) {
            const int rows = std::min(band, image.height() - y);
            xcb_put_image(_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, _gc, static_cast<uint16_t>(image.width()),
                          static_cast<uint16_t>(rows), 0, static_cast<int16_t>(y), 0, kDepth,
                          stride * static_cast<uint32_t>(rows), image.constScanLine(y));
        }
        _frames.insert(key, pixmap);
    }

    void show(int key, QWidget* window, QPoint origin, const QRect& visible) override
    {
        const auto found = _frames.constFind(key);
        const QRect part = visible & QRect(origin, _size);
        if (found == _frames.cend() || part.isEmpty() || !accepts(window)) {
            return;
        }
        xcb_copy_area(_connection, *found, _checked, _gc, static_cast<int16_t>(part.x() - origin.x()),
                      static_cast<int16_t>(part.y() - origin.y()), static_cast<int16_t>(part.x()),
                      static_cast<int16_t>(part.y()), static_cast<uint16_t>(part.width()),
                      static_cast<uint16_t>(part.height()));
        xcb_flush(_connection);
    }

    void drop() override
    {
        for (const xcb_pixmap_t pixmap : std::as_const(_frames)) {
            xcb_free_pixmap(_connection, pixmap);
        }
        _frames.clear();
    }

private:
    // The one layout the frames are made in: 24 bits of colour in 32-bit
    // pixels, blue in the lowest byte, as Qt's RGB32 lies in memory here.
    static constexpr uint8_t kDepth = 24;

    bool stillConnected() const
    {
        const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 && x11->connection() == _connection;
    }

    // Asks the server once per window whether its pixels are laid out as the frames are.
    bool fits(xcb_window_t id)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(_connection, xcb_get_geometry(_connection, id), nullptr);
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(_connection, xcb_get_window_attributes(_connection, id), nullptr);
        bool fit = geometry && attributes && geometry->depth == kDepth;
        if (fit) {
            _root = geometry->root;
            fit = visualFits(attributes->visual) && pixmapFormatFits();
        }
        std::free(geometry);
        std::free(attributes);
        return fit;
    }

    bool visualFits(xcb_visualid_t visual) const
    {
        const xcb_setup_t* setup = xcb_get_setup(_connection);
        for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
            for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
                if (depth.data->depth != kDepth) {
                    continue;
                }
                for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem; xcb_visualtype_next(&type)) {
                    if (type.data->visual_id == visual) {
                        return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && type.data->red_mask == 0xff0000 &&
                               type.data->green_mask == 0xff00 && type.data->blue_mask == 0xff;
                    }
                }
            }
        }
        return false;
    }

    bool pixmapFormatFits() const
    {
        const xcb_setup_t* setup = xcb_get_setup(_connection);
        if (setup->image_byte_order !=
            (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST)) {
            return false;
        }
        for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format)) {
            if (format.data->depth == kDepth) {
                return format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
            }
        }
        return false;
    }

    xcb_connection_t* _connection;
    xcb_window_t _checked = 0;
    xcb_window_t _root = 0;
    bool _fits = false;
    xcb_gcontext_t _gc = 0;
    QSize _size;
    QHash<int, xcb_pixmap_t> _frames;
};

} // namespace

std::unique_ptr<HintScreen> HintScreen::forPlatform()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        return nullptr;
    }
    return std::make_unique<X11HintScreen>(x11->connection());
}
