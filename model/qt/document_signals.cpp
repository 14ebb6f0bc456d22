/*
 * Subscribes, on construction, a callback that emits Changed for each document notice, and
 * unsubscribes on destruction, so the document must outlive this object.
 */
#include "model/qt/document_signals.h"

namespace korvald {

TDocumentSignals::TDocumentSignals(TDocument& document, QObject* parent)
    : QObject(parent), Document(document),
      Subscription(document.Subscribe([this](const TChange& change) { emit Changed(change); })) {}

TDocumentSignals::~TDocumentSignals() {
    Document.Unsubscribe(Subscription);
}

} // namespace korvald
