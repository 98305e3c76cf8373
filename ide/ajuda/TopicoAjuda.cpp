// The map from a word at the caret to its help topic.
#include "ide/ajuda/TopicoAjuda.h"

#include <initializer_list>

namespace tabulix {

namespace {

struct LinhaMapa {
    std::initializer_list<const char*> palavras;
    const char* topico;
};

// Words that share a page, in the order they are tried; the topics are
// written as the pages are named (lower case).
const LinhaMapa MAPA_TOPICOS[] = {
    {{"writeln"}, "write"},
    {{"readln"}, "read"},
    {{"boolean", "char", "integer", "real", "string", "byte", "shortint", "word", "longint"}, "tipospredefinidos"},
    {{"div", "mod"}, "operadoresaritmeticos"},
    {{"not", "and", "xor", "or", "true", "false"}, "operadoreslogicos"},
    {{"shl", "shr"}, "operadoresbinarios"},
    {{"maxint", "pi"}, "constantespredefinidas"},
    {{"begin", "end"}, "comandoscompostos"},
    {{"procedure", "function"}, "procedimentosefuncoes"},
};

bool ehCaractereIdentificador(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

}  // namespace

QString topicoAjuda(const QString& palavra) {
    QString reduzida;
    for (QChar c : palavra)
        if (ehCaractereIdentificador(c)) reduzida += c.toLower();
    if (reduzida.isEmpty()) return TOPICO_INDICE;
    for (const LinhaMapa& linha : MAPA_TOPICOS)
        for (const char* palavraMapa : linha.palavras)
            if (reduzida == QLatin1String(palavraMapa)) return QString::fromLatin1(linha.topico);
    return reduzida;
}

QString arquivoTopico(const QString& topico) { return topico + QStringLiteral(".htm"); }

}  // namespace tabulix
