/*
 * Carries text fragments through the system clipboard. PutFragment stores the bytes under
 * FragmentMimeType and also as plain text. ClipboardFragment reads back only that MIME type, so
 * plain text copied in another program is never taken as a fragment.
 */
#include "shell/qt/fragment_clipboard.h"

#include "base/qt/qt_text.h"
#include "shell/group_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace korvald {

void PutFragment(const std::string& text) {
    if (text.empty())
        return;
    auto* data = new QMimeData;
    data->setData(QLatin1String(FragmentMimeType),
                  QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    data->setText(ToQt(text));
    // setMimeData gives the clipboard ownership of data.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardFragment() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QLatin1String(FragmentMimeType)))
        return {};
    const QByteArray bytes = data->data(QLatin1String(FragmentMimeType));
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace korvald
