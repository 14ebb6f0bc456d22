#pragma once

#include "model/document.h"

#include <QObject>

namespace korvald {

// Re-emits the document's notices as a Qt signal, for the windows that follow them.
class TDocumentSignals : public QObject {
    Q_OBJECT

public:
    explicit TDocumentSignals(TDocument& document, QObject* parent = nullptr);
    ~TDocumentSignals() override;

    TDocument& Document;

signals:
    void Changed(const korvald::TChange& change);

private:
    int Subscription;
};

} // namespace korvald
