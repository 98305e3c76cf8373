// The outcome of a compile as fields: which phase spoke, in which file and on
// which line, and the message's own text. The one framing function turns them
// into the text the user reads (" => Erro sintático na linha 3...\n => ...");
// front ends that list messages (the IDE's message list) read the fields.
#pragma once

#include <cstdint>
#include <string>

namespace tabulix {

// Who produced a message, which decides its frame.
enum class FaseCompilacao : uint8_t {
    Nenhuma,    // no message: the compile succeeded
    Lexica,     // framed " => Erro léxico na linha N...\n" + text
    Sintatica,  // framed " => Erro sintático na linha N...\n" + text
    Semantica,  // framed " => Erro semântico na linha N...\n" + text
    Unidade,    // the units of a compile as a whole (a circular use, the compiled unit's name); not framed
    Interna,    // a fault of the compiler's own tables; not framed
    Execucao,   // a run's error, framed by the machine already
    Informacao, // an outcome that stops the road without a fault (a unit compiled...); not framed
};

struct ResultadoCompilacao {
    FaseCompilacao fase = FaseCompilacao::Nenhuma;
    // The file the message is about; empty for the main source.
    std::string arquivo;
    int32_t linha = 0;
    // The message's own text (1252), " => ..." for most.
    std::string texto;
    // The used unit (lower case) whose compile failed; its errors are preceded
    // by " => A unidade 'nome' possui erros de compilação!\n".
    std::string unidade;
    // The path of the used unit's source that holds the error, for front ends
    // that name the file: the failed unit's, or the one whose uses clause
    // names a unit that cannot be used.
    std::string arquivoUnidade;

    bool possuiMensagem() const { return fase != FaseCompilacao::Nenhuma; }
};

// The message as the user reads it (1252): the frame of its phase, the
// preface of the failed unit, then the text.
std::string formatarMensagemCompilacao(const ResultadoCompilacao& resultado);

}  // namespace tabulix
