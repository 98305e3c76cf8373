// The recent-files list (see ArquivosRecentes.h).
#include "ide/principal/ArquivosRecentes.h"

namespace tabulix {

void ArquivosRecentes::carregar(const QStringList& valores) {
    // Clears all five slots first, so a shorter list leaves the later slots empty.
    nomes = {};
    int proximo = 0;
    for (QString valor : valores) {
        // Once five names are kept, the rest are ignored; for example, seven values keep the first
        // five non-empty ones.
        if (valor.isEmpty() || proximo == QUANTIDADE) continue;
        // "&3/x.pas" becomes "/x.pas". A bare "&" or "&3" becomes empty and is skipped by the next
        // line.
        if (valor.front() == u'&') valor.remove(0, 2);
        if (!valor.isEmpty()) nomes[proximo++] = valor;
    }
}

int ArquivosRecentes::usados() const {
    int quantos = 0;
    while (quantos < QUANTIDADE && !nomes[quantos].isEmpty()) ++quantos;
    return quantos;
}

void ArquivosRecentes::adicionar(const QString& nome) {
    const int usadosAgora = usados();
    int primeiro = 0;
    while (primeiro < usadosAgora && nomes[primeiro] != nome) ++primeiro;
    if (primeiro < usadosAgora) {
        // Shifts the names after the match down one place and puts the match last; for example,
        // [a,b,c] plus b gives [a,c,b].
        for (int i = primeiro; i + 1 < usadosAgora; ++i) nomes[i] = nomes[i + 1];
        nomes[usadosAgora - 1] = nome;
        return;
    }
    if (usadosAgora < QUANTIDADE) {
        nomes[usadosAgora] = nome;
        return;
    }
    // The list is full: slot 1, the oldest, drops out.
    for (int i = 0; i + 1 < QUANTIDADE; ++i) nomes[i] = nomes[i + 1];
    nomes[QUANTIDADE - 1] = nome;
}

QStringList ArquivosRecentes::doMaisRecente() const {
    QStringList lista;
    for (int i = usados() - 1; i >= 0; --i) lista << nomes[i];
    return lista;
}

}  // namespace tabulix
