// The five most recently opened files. Slots are used from the first upwards
// without gaps; the most recent file is in the last used slot, the oldest in
// the first. Names are compared exactly (paths keep their case).
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tabulix {

class ArquivosRecentes {
public:
    static constexpr int QUANTIDADE = 5;

    // Fills the slots from the stored values, in order, skipping empty ones.
    // A value that begins with "&" loses its first two characters (an access
    // key prefix of older lists).
    void carregar(const QStringList& valores);
    // Makes `nome` the most recent file: a name already listed moves to the
    // end, keeping the others' order; a new one is appended, dropping the
    // oldest when the list is full.
    void adicionar(const QString& nome);

    // The slots in order (slot 1 first), empty strings for unused ones.
    const std::array<QString, QUANTIDADE>& lista() const { return nomes; }
    int usados() const;
    // The used slots from the most recent to the oldest (the recent-documents
    // list of the application menu).
    QStringList doMaisRecente() const;

private:
    std::array<QString, QUANTIDADE> nomes;
};

}  // namespace tabulix
