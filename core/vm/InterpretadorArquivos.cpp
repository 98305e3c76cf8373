// The file instructions: opening, closing, erasing, renaming and positioning
// files, their ends, the I/O result, the run's folders, and the reads and
// writes of text and typed files.
//
// A file variable holds only the file's name; each instruction builds the
// full path (montaCaminhoArquivo) and finds the open stream in `arquivos`.
// Failures of the file system are not run-time errors: they leave their
// meaning in `erroArquivo`, which IORESULT reports. Only a file that is not
// open where one is needed, a rewrite that cannot create its file, a bad
// number or boolean in a text file and a real too large for a typed file
// stop the run.
//
// Text files are UTF-8 on disk. A character written goes from code page 850
// to UTF-8 and a line end is one line feed; reading takes UTF-8 back to 850
// (a sequence that is not UTF-8 is a 1252 byte, as files written on Windows
// hold) and takes a carriage return followed by a line feed as one line end.
// A character read as a char gives a line end as 13, then 10.
//
// Typed files hold each element as its scalar components, with no header
// and no padding: 1, 2 or 4 bytes least significant first, a real in 6
// bytes, a string as its length byte and exactly its maximum length of
// characters (zeros after the text). Their bytes are never translated.
#include "vm/Interpretador.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/LeituraNumeros.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "vm/MensagensExecucao.h"
#include "vm/console/InstrucoesConsole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace tabulix {

namespace {

constexpr int FIM = FluxoArquivo::FIM;
constexpr int LINE_FEED = 10;
constexpr int CARRIAGE_RETURN = 13;
// A char read at the end of a text file.
constexpr int32_t BRANCO = ' ';
// A byte read past the end of a typed file of chars, bytes or booleans, and
// the string characters past it when none was read.
constexpr int32_t BYTE_ALEM_DO_FIM = '0';
// The longest word kept by a boolean read (longer is not a valid value) and
// by the message of a real that cannot be read.
constexpr size_t MAXIMO_PALAVRA = 255;
// Padding of a field is written in pieces of this size.
constexpr int64_t PEDACO_PREENCHIMENTO = 4096;
// A real with a binary exponent of 127 or more does not fit in 6 bytes.
constexpr int EXPOENTE_LIMITE_REAL48 = 127;
constexpr size_t BYTES_REAL48 = 6;

bool ehBranco(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void volta(FluxoArquivo& fluxo, int64_t bytes) { fluxo.posiciona(fluxo.posicao() - bytes); }

int espia(FluxoArquivo& fluxo) { return fluxo.espiaByte(); }

// One character of a text file, as program text (code page 850), or FIM.
// A carriage return followed by a line feed is one line feed.
int leCaractereTexto(FluxoArquivo& fluxo) {
    const int c = fluxo.leByte();
    if (c == CARRIAGE_RETURN) {
        const int seguinte = fluxo.leByte();
        if (seguinte == LINE_FEED) return LINE_FEED;
        if (seguinte != FIM) volta(fluxo, 1);
        return c;
    }
    if (c == FIM || c < 0x80) return c;
    const size_t continuacoes = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    std::string sequencia(1, static_cast<char>(c));
    while (sequencia.size() <= continuacoes) {
        const int seguinte = fluxo.leByte();
        if (seguinte == FIM) break;
        sequencia.push_back(static_cast<char>(seguinte));
        if ((seguinte & 0xC0) != 0x80) break;
    }
    if (continuacoes > 0 && sequencia.size() == continuacoes + 1 && ehUtf8Valido(sequencia))
        return static_cast<uint8_t>(utf8Para850(sequencia).front());
    volta(fluxo, static_cast<int64_t>(sequencia.size()) - 1);
    return byte1252Para850(static_cast<uint8_t>(c));
}

// Skips white space, line ends included; the next byte (left in the file) or FIM.
int pulaBrancos(FluxoArquivo& fluxo) {
    int c;
    do c = fluxo.leByte();
    while (c != FIM && ehBranco(c));
    if (c != FIM) volta(fluxo, 1);
    return c;
}

// The characters up to the next white space, which stays in the file; false
// when the word is longer than MAXIMO_PALAVRA (it is read whole anyway).
bool lePalavra(FluxoArquivo& fluxo, std::string& palavra) {
    palavra.clear();
    bool cabe = true;
    int c;
    while ((c = fluxo.leByte()) != FIM && !ehBranco(c)) {
        if (palavra.size() < MAXIMO_PALAVRA)
            palavra.push_back(static_cast<char>(c));
        else
            cabe = false;
    }
    if (c != FIM) volta(fluxo, 1);
    return cabe;
}

// Drops the rest of the current line, its line end included.
void pulaLinha(FluxoArquivo& fluxo) {
    int c;
    do c = fluxo.leByte();
    while (c != FIM && c != LINE_FEED);
}

// A decimal integer after white space: 0 at the end of the file; nothing
// when what follows is not a number or the number does not fit in 32 bits.
std::optional<int32_t> leInteiroTexto(FluxoArquivo& fluxo) {
    int c = pulaBrancos(fluxo);
    if (c == FIM) return 0;
    LeituraInteiro leitura;
    while (c != FIM && leitura.toma(c)) {
        fluxo.leByte();
        c = espia(fluxo);
    }
    return leitura.valor();
}

// The characters of the decimal real that stands at the file's position, as
// C's "%lf" takes them: a sign, digits with at most one point among them, and
// an exponent when digits follow its "e". What follows the number stays in
// the file for the next read. Empty, with the file where it was, when no
// digit begins it.
std::string leTextoReal(FluxoArquivo& fluxo) {
    const int64_t inicio = fluxo.posicao();
    std::string numero;
    auto toma = [&] { numero.push_back(static_cast<char>(fluxo.leByte())); };
    auto tomaSinal = [&] {
        const int c = espia(fluxo);
        if (c == '+' || c == '-') toma();
    };
    auto tomaAlgarismos = [&] {
        size_t quantos = 0;
        for (int c = espia(fluxo); c >= '0' && c <= '9'; c = espia(fluxo), ++quantos) toma();
        return quantos;
    };
    tomaSinal();
    size_t algarismos = tomaAlgarismos();
    if (espia(fluxo) == '.') {
        toma();
        algarismos += tomaAlgarismos();
    }
    if (algarismos == 0) {
        fluxo.posiciona(inicio);
        return {};
    }
    if (const int c = espia(fluxo); c == 'e' || c == 'E') {
        const int64_t antesExpoente = fluxo.posicao();
        const size_t mantissa = numero.size();
        toma();
        tomaSinal();
        if (tomaAlgarismos() == 0) {
            fluxo.posiciona(antesExpoente);
            numero.resize(mantissa);
        }
    }
    return numero;
}

// ASCII is the same in code page 850 and in UTF-8: only a text with other
// characters is converted.
ErroArquivo escreveTexto(FluxoArquivo& fluxo, std::string_view texto) {
    if (prefixoAscii(texto) == texto.size()) return fluxo.escreve(texto);
    return fluxo.escreve(cp850ParaUtf8(texto));
}

ErroArquivo escreveRepetido(FluxoArquivo& fluxo, char caractere, int64_t quantidade) {
    const std::string pedaco(static_cast<size_t>(std::min(quantidade, PEDACO_PREENCHIMENTO)), caractere);
    while (quantidade > 0 && !interrupcaoPedida()) {
        const int64_t vez = std::min(quantidade, PEDACO_PREENCHIMENTO);
        if (const ErroArquivo erro = fluxo.escreve(std::string_view(pedaco).substr(0, static_cast<size_t>(vez)));
            erro != ErroArquivo::NENHUM)
            return erro;
        quantidade -= vez;
    }
    return ErroArquivo::NENHUM;
}

// printf's field: blanks before the text for a positive width, after it for
// a negative one; `zerosFinais` zeros belong to the end of the text. The
// width counts characters, not the bytes they take in UTF-8.
ErroArquivo escreveCampo(FluxoArquivo& fluxo, std::string_view texto, int32_t largura, int64_t zerosFinais = 0) {
    const int64_t tamanho = static_cast<int64_t>(texto.size()) + zerosFinais;
    const int64_t brancos = std::max<int64_t>(0, std::abs(int64_t{largura}) - tamanho);
    ErroArquivo erro = ErroArquivo::NENHUM;
    auto passo = [&erro](ErroArquivo resultado) {
        if (erro == ErroArquivo::NENHUM) erro = resultado;
    };
    if (largura >= 0) passo(escreveRepetido(fluxo, ' ', brancos));
    passo(escreveTexto(fluxo, texto));
    passo(escreveRepetido(fluxo, '0', zerosFinais));
    if (largura < 0) passo(escreveRepetido(fluxo, ' ', brancos));
    return erro;
}

// `quantidade` bytes least significant first; bytes missing at the end count as 0.
uint32_t leBytesBaixoPrimeiro(FluxoArquivo& fluxo, int quantidade) {
    uint32_t valor = 0;
    for (int i = 0; i < quantidade; ++i) {
        const int c = fluxo.leByte();
        if (c != FIM) valor |= static_cast<uint32_t>(c) << (8 * i);
    }
    return valor;
}

std::string bytesBaixoPrimeiro(uint32_t valor, int quantidade) {
    std::string bytes;
    for (int i = 0; i < quantidade; ++i) bytes.push_back(static_cast<char>(valor >> (8 * i)));
    return bytes;
}

bool cabeEmReal48(double valor) {
    if (!std::isfinite(valor)) return false;
    int expoente = 0;
    std::frexp(valor, &expoente);
    return valor == 0.0 || expoente <= EXPOENTE_LIMITE_REAL48;
}

std::string juntaCaminho(const std::string& pasta, std::string_view nome) {
    std::string caminho = pasta;
    if (caminho.empty() || caminho.back() != '/') caminho += '/';
    caminho += nome;
    return caminho;
}

bool serveAoUso(const ArquivoAberto& entrada, UsoArquivo uso) {
    return uso == UsoArquivo::QUALQUER || entrada.uso == uso;
}

// The open entry of a program's file name, opened for `uso` (any for
// QUALQUER); null when none. The list's memory of the last name spares
// building the full path while the name stays the same.
template <typename MontaCaminho>
ArquivoAberto* buscaPeloNome(ListaArquivos& arquivos, std::string_view nome, UsoArquivo uso,
                             MontaCaminho montaCaminho) {
    const ListaArquivos::Lembranca& lembranca = arquivos.lembranca();
    ArquivoAberto* entrada = lembranca.entrada;
    if (!entrada || lembranca.nomePrograma != nome) {
        entrada = arquivos.busca(montaCaminho(nome), UsoArquivo::QUALQUER);
        if (!entrada) return nullptr;
        arquivos.lembra(nome, entrada);
    }
    return serveAoUso(*entrada, uso) ? entrada : nullptr;
}

// True when the string whose length is the word at `indiceTamanho` of the
// static memory, and whose characters are the words from `indicePrimeira`
// on, is `nome` (the words of a name, in the same order). A word with more
// than its low byte set is taken as different, and so is a string not wholly
// in the memory held: the caller then reads the name out the usual way.
bool memoriaTemNome(const std::vector<int32_t>& memoria, int64_t indiceTamanho, int64_t indicePrimeira,
                    const std::vector<int32_t>& nome) {
    const auto tamanho = static_cast<int64_t>(nome.size());
    const auto limite = static_cast<int64_t>(memoria.size());
    if (indiceTamanho <= 0 || indiceTamanho >= limite || indicePrimeira < 0 || indicePrimeira + tamanho > limite ||
        memoria[static_cast<size_t>(indiceTamanho)] != tamanho)
        return false;
    return tamanho == 0 || std::memcmp(memoria.data() + indicePrimeira, nome.data(),
                                       static_cast<size_t>(tamanho) * sizeof(int32_t)) == 0;
}

// A program's name as a path: UTF-8, with "\" taken as "/".
std::string nomeComoCaminho(std::string_view nome) {
    std::string caminho = cp850ParaUtf8(nome);
    std::replace(caminho.begin(), caminho.end(), '\\', '/');
    return caminho;
}

// A folder path without "." and ".." parts and without a final "/".
std::string pastaNormal(const std::filesystem::path& pasta) {
    std::string texto = pasta.lexically_normal().string();
    while (texto.size() > 1 && texto.back() == '/') texto.pop_back();
    return texto;
}

}  // namespace

// ---------------------------------------------------------------------------
// Paths and folders

void Interpretador::iniciaPastas() {
    arquivos.esquece();
    pastaAtual = pastaNormal(sistemaArquivos->pastaInicial());
    std::filesystem::path pasta = std::filesystem::path(caminhoPrograma).parent_path();
    if (pasta.is_relative()) pasta = std::filesystem::path(pastaAtual) / pasta;
    pastaPrograma = pastaNormal(pasta);
}

std::string Interpretador::montaCaminhoArquivo(std::string_view nome) const {
    const std::string caminho = nomeComoCaminho(nome);
    if (!caminho.empty() && caminho.front() == '/') return caminho;
    const size_t barra = caminho.rfind('/');
    const std::string_view pasta = barra == std::string::npos ? std::string_view() : std::string_view(caminho).substr(0, barra);
    if (pasta.empty() || pasta.front() == '.') return juntaCaminho(pastaPrograma, caminho);
    return juntaCaminho(pastaAtual, caminho);
}

std::string Interpretador::caminhoNaPastaAtual(std::string_view nome) const {
    const std::string caminho = nomeComoCaminho(nome);
    if (caminho.empty() || caminho.front() == '/') return caminho;
    return juntaCaminho(pastaAtual, caminho);
}

// CHDIR, MKDIR, RMDIR: the folder name on top. A failure only sets the I/O error.
void Interpretador::executaPasta(int32_t codigo) {
    const std::string caminho = caminhoNaPastaAtual(desempilhaString());
    ErroArquivo erro = ErroArquivo::NENHUM;
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case CodigoInstrucao::CHDIR:
        erro = sistemaArquivos->verificaPasta(caminho);
        if (erro == ErroArquivo::NENHUM) {
            pastaAtual = pastaNormal(caminho);
            arquivos.esquece();
        }
        break;
    case CodigoInstrucao::MKDIR: erro = sistemaArquivos->criaPasta(caminho); break;
    default: erro = sistemaArquivos->removePasta(caminho); break;
    }
    if (erro != ErroArquivo::NENHUM) erroArquivo = erro;
    pc = soma32(pc, 1);
}

// GETDIR maxLen: drive, address -> the run's current folder into the string
// variable, cut to maxLen characters. The drive number is not used.
void Interpretador::executaGetDir() {
    const int32_t endereco = desempilha();
    desempilha();
    guardaStringMemoria(endereco, utf8Para850(pastaAtual), operando(1));
    pc = soma32(pc, 2);
}

// ---------------------------------------------------------------------------
// Opening, closing, erasing, renaming

// RESETARQ, REWRITEARQ, APPENDARQ binario: name -> (the file open). Only a
// rewrite that cannot create its file stops the run.
void Interpretador::executaAbreArquivo(int32_t codigo) {
    const bool binario = operando(1) != 0;
    const auto instrucao = static_cast<CodigoInstrucao>(codigo);
    const std::string caminho = montaCaminhoArquivo(desempilhaString());
    ModoAbertura modo = ModoAbertura::CRIACAO;
    UsoArquivo uso = UsoArquivo::ESCRITA;
    if (instrucao == CodigoInstrucao::RESETARQ) {
        modo = ModoAbertura::LEITURA_ESCRITA;
        uso = UsoArquivo::LEITURA;
    } else if (instrucao == CodigoInstrucao::APPENDARQ) {
        modo = ModoAbertura::ACRESCIMO;
    }
    ErroArquivo erro = instrucao == CodigoInstrucao::RESETARQ ? sistemaArquivos->verificaExistencia(caminho)
                                                              : ErroArquivo::NENHUM;
    std::unique_ptr<FluxoArquivo> fluxo;
    if (erro == ErroArquivo::NENHUM) fluxo = sistemaArquivos->abre(caminho, modo, erro);
    erroArquivo = erro;
    if (!fluxo && instrucao == CodigoInstrucao::REWRITEARQ) geraErroExecucao(deUtf8(mensagens::ARQUIVO_NAO_ENCONTRADO));
    // A name already open keeps its entry; the stream just opened is closed.
    if (fluxo) arquivos.adiciona(caminho, std::move(fluxo), uso, binario);
    pc = soma32(pc, 2);
}

// CLOSEARQ: name -> (closed, its buffer written out). A name not open changes nothing.
void Interpretador::executaCloseArq() {
    const std::string caminho = montaCaminhoArquivo(desempilhaString());
    erroArquivo = arquivos.fecha(caminho);
    pc = soma32(pc, 1);
}

// ERASE: name -> (closed if open, then deleted). The error is not cleared first.
void Interpretador::executaErase() {
    const std::string caminho = montaCaminhoArquivo(desempilhaString());
    arquivos.fecha(caminho);
    if (const ErroArquivo erro = sistemaArquivos->apaga(caminho); erro != ErroArquivo::NENHUM) erroArquivo = erro;
    pc = soma32(pc, 1);
}

// RENAME: name, new name -> (renamed when not open). The new name is placed
// by the same rule as every file name, so a bare new name keeps the file in
// the program's folder; an existing file is never replaced.
void Interpretador::executaRename() {
    const std::string novoCaminho = montaCaminhoArquivo(desempilhaString());
    const std::string caminho = montaCaminhoArquivo(desempilhaString());
    erroArquivo = ErroArquivo::NENHUM;
    if (!arquivos.busca(caminho, UsoArquivo::QUALQUER))
        erroArquivo = sistemaArquivos->renomeia(caminho, novoCaminho);
    pc = soma32(pc, 1);
}

// ---------------------------------------------------------------------------
// Position, size, end of file and of line

// SEEK tamanho: name, n -> ; FILEPOS and FILESIZE tamanho: name -> elements.
void Interpretador::executaPosicaoArquivo(int32_t codigo) {
    const auto instrucao = static_cast<CodigoInstrucao>(codigo);
    const int64_t tamanhoElemento = operando(1);
    const int32_t elemento = instrucao == CodigoInstrucao::SEEK ? desempilha() : 0;
    const std::string caminho = montaCaminhoArquivo(desempilhaString());
    ArquivoAberto* arquivo = arquivos.busca(caminho, UsoArquivo::QUALQUER);
    if (!arquivo) geraErroExecucao(deUtf8(mensagens::LEITURA_ARQUIVO_NAO_ABERTO));
    FluxoArquivo& fluxo = *arquivo->fluxo;
    if (instrucao == CodigoInstrucao::SEEK) {
        if (const ErroArquivo erro = fluxo.posiciona(elemento * tamanhoElemento); erro != ErroArquivo::NENHUM)
            erroArquivo = erro;
    } else {
        const int64_t bytes = instrucao == CodigoInstrucao::FILEPOS ? fluxo.posicao() : fluxo.tamanho();
        const int64_t elementos = tamanhoElemento > 0 ? bytes / tamanhoElemento : 0;
        empilha(static_cast<int32_t>(std::min<int64_t>(elementos, std::numeric_limits<int32_t>::max())));
    }
    pc = soma32(pc, 2);
}

// FEOF, FEOLN: name -> 1 or 0. Looks one character ahead and goes back. A
// text character is FIM only when its first byte is, so eof looks at one byte.
void Interpretador::executaFimArquivo(int32_t codigo) {
    // The name on the stack is its length on top and its characters below,
    // the first one next: when it is the name the list remembers, it is
    // compared where it lies and popped without being read out.
    const ListaArquivos::Lembranca& lembranca = arquivos.lembranca();
    const auto tamanho = static_cast<int32_t>(lembranca.palavrasPilha.size());
    ArquivoAberto* arquivo = nullptr;
    if (lembranca.entrada && memoriaTemNome(memoria, sp, int64_t{sp} - tamanho, lembranca.palavrasPilha)) {
        VERIFICA_PILHA(verificaPisoPilha(int64_t{tamanho} + 1);)
        sp -= tamanho + 1;
        arquivo = lembranca.entrada;
    } else {
        std::string& nome = arquivos.nomeLido();
        desempilhaString(nome);
        arquivo = buscaPeloNome(arquivos, nome, UsoArquivo::QUALQUER,
                                [this](std::string_view n) { return montaCaminhoArquivo(n); });
    }
    if (!arquivo) geraErroExecucao(deUtf8(mensagens::ARQUIVO_FECHADO_EOF));
    empilha(fimArquivo(*arquivo, static_cast<CodigoInstrucao>(codigo) == CodigoInstrucao::FEOLN));
    pc = soma32(pc, 1);
}

int32_t Interpretador::fimArquivo(ArquivoAberto& arquivo, bool fimLinha) {
    FluxoArquivo& fluxo = *arquivo.fluxo;
    erroArquivo = ErroArquivo::NENHUM;
    if (!fimLinha || arquivo.binario) {
        const int c = fluxo.espiaByte();
        return c == FIM || (fimLinha && c == LINE_FEED) ? 1 : 0;
    }
    const int64_t antes = fluxo.posicao();
    const int c = leCaractereTexto(fluxo);
    if (c != FIM) fluxo.posiciona(antes);
    return c == FIM || c == LINE_FEED ? 1 : 0;
}

// The name on the stack, its length word at topo, as FEOF finds it
// remembered: the result takes the place of the name's first word, the new
// top. Only above the code, where the reference would write it too.
int32_t Interpretador::fimArquivoRapido(bool fimLinha, int64_t inicioDados, int32_t topo) {
    const ListaArquivos::Lembranca& lembranca = arquivos.lembranca();
    const auto tamanho = static_cast<int64_t>(lembranca.palavrasPilha.size());
    const int64_t destino = int64_t{topo} - tamanho;
    if (!lembranca.entrada ||
        !TABULIX_NA_AREA_DADOS(destino, destino + 1, inicioDados, static_cast<int64_t>(memoria.size())) ||
        !memoriaTemNome(memoria, topo, destino, lembranca.palavrasPilha))
        return -1;
    memoria[static_cast<size_t>(destino)] = fimArquivo(*lembranca.entrada, fimLinha);
    return static_cast<int32_t>(destino);
}

// ---------------------------------------------------------------------------
// Text files

ArquivoAberto& Interpretador::arquivoDaVariavel(int32_t endereco, UsoArquivo uso, std::string_view erroFechado) {
    erroArquivo = ErroArquivo::NENHUM;
    // The name is compared in place with the one remembered before it is read.
    const ListaArquivos::Lembranca& lembranca = arquivos.lembranca();
    ArquivoAberto* arquivo = nullptr;
    if (lembranca.entrada && memoriaTemNome(memoria, endereco, int64_t{endereco} + 1, lembranca.palavras)) {
        if (serveAoUso(*lembranca.entrada, uso)) arquivo = lembranca.entrada;
    } else {
        std::string& nome = arquivos.nomeLido();
        leStringMemoria(endereco, nome);
        arquivo = buscaPeloNome(arquivos, nome, uso, [this](std::string_view n) { return montaCaminhoArquivo(n); });
    }
    if (!arquivo) geraErroExecucao(deUtf8(erroFechado));
    return *arquivo;
}

// READARQ kind lineEnd: file address, target address -> (the value stored).
// Kind 9 has no target: it only drops the rest of the line.
void Interpretador::executaReadArq() {
    const int32_t tipo = operando(1);
    const bool semAlvo = tipo == tipoLeitura::SEM_ALVO;
    const int32_t enderecoArquivo = leMemoriaSemDeslocamento(semAlvo ? sp : subtrai32(sp, 1));
    FluxoArquivo& fluxo = *arquivoDaVariavel(enderecoArquivo, UsoArquivo::LEITURA, mensagens::LEITURA_ARQUIVO_NAO_ABERTO).fluxo;
    const int32_t alvo = topo();
    // The line end already read (readLn then drops no further line): the
    // char read took it, or it was read before and the line feed is owed.
    bool linhaLida = (tipo == tipoLeitura::CARACTERE || semAlvo) && lfPendente;
    switch (tipo) {
    case tipoLeitura::INTEIRO:
    case tipoLeitura::BYTE:
    case tipoLeitura::SHORTINT:
    case tipoLeitura::WORD: {
        const std::optional<int32_t> lido = leInteiroTexto(fluxo);
        if (!lido) geraErroExecucao(deUtf8(mensagens::INTEIRO_INVALIDO));
        escreveMemoria(alvo, 0, inteiroDoTipoLido(*lido, tipo));
        break;
    }
    case tipoLeitura::CARACTERE: escreveMemoria(alvo, 0, leCaractereArquivo(fluxo, linhaLida)); break;
    case tipoLeitura::BOOLEANO: {
        std::string palavra;
        pulaBrancos(fluxo);
        const bool cabe = lePalavra(fluxo, palavra);
        if (!cabe || (palavra != "TRUE" && palavra != "FALSE")) geraErroExecucao(deUtf8(mensagens::BOOLEANO_INVALIDO));
        escreveMemoria(alvo, 0, palavra == "TRUE" ? 1 : 0);
        break;
    }
    case tipoLeitura::REAL: {
        double valor = 0.0;
        if (pulaBrancos(fluxo) != FIM) {
            const std::string numero = leTextoReal(fluxo);
            if (numero.empty()) {
                std::string palavra;
                lePalavra(fluxo, palavra);
                geraErroExecucao(deUtf8(mensagens::REAL_INVALIDO) + mensagens::textoCitado(utf8Para1252(palavra)));
            }
            const std::optional<double> lido = realLido(numero);
            if (!lido) geraErroExecucao(deUtf8(mensagens::REAL_INVALIDO) + mensagens::textoCitado(numero));
            valor = *lido;
        }
        int32_t palavras[2];
        separaReal(valor, palavras);
        escreveMemoria(alvo, 0, palavras[1]);
        escreveMemoria(alvo, 1, palavras[0]);
        break;
    }
    default: break;
    }
    // readLn goes on to the next line, unless the read already took this line's end.
    if (operando(2) == fimLinhaLeitura::TERMINAR) {
        if (!linhaLida) pulaLinha(fluxo);
        lfPendente = false;
    }
    sp = subtrai32(sp, semAlvo ? 1 : 2);
    pc = soma32(pc, 3);
}

// A line end gives 13, then 10 on the next read; the end of the file a blank.
int32_t Interpretador::leCaractereArquivo(FluxoArquivo& fluxo, bool& linhaLida) {
    if (lfPendente) {
        lfPendente = false;
        linhaLida = true;
        return LINE_FEED;
    }
    const int lido = leCaractereTexto(fluxo);
    if (lido == LINE_FEED) {
        lfPendente = true;
        linhaLida = true;
        return CARRIAGE_RETURN;
    }
    return lido == FIM ? BRANCO : lido;
}

// READARQ of a char as executaReadArq runs it, for the remembered file and a
// target word of the static memory from inicioDados on (sp moves in the
// caller).
bool Interpretador::leCaractereRapido(int32_t enderecoArquivo, int32_t alvo, bool terminaLinha, int64_t inicioDados) {
    const ListaArquivos::Lembranca& lembranca = arquivos.lembranca();
    if (!lembranca.entrada ||
        !TABULIX_NA_AREA_DADOS(alvo, int64_t{alvo} + 1, inicioDados, static_cast<int64_t>(memoria.size())) ||
        !memoriaTemNome(memoria, enderecoArquivo, int64_t{enderecoArquivo} + 1, lembranca.palavras) ||
        !serveAoUso(*lembranca.entrada, UsoArquivo::LEITURA))
        return false;
    erroArquivo = ErroArquivo::NENHUM;
    FluxoArquivo& fluxo = *lembranca.entrada->fluxo;
    bool linhaLida = false;
    memoria[static_cast<size_t>(alvo)] = leCaractereArquivo(fluxo, linhaLida);
    if (terminaLinha) {
        if (!linhaLida) pulaLinha(fluxo);
        lfPendente = false;
    }
    return true;
}

// READARQSTR maxLen lineEnd: file address, target address -> (at most maxLen
// characters of the line stored). The line end is taken when the line fits;
// readLn drops the rest of the line.
void Interpretador::executaReadArqStr() {
    const int32_t maximo = std::clamp(operando(1), 0, MAXIMO_CARACTERES_CADEIA);
    const int32_t alvo = topo();
    FluxoArquivo& fluxo =
        *arquivoDaVariavel(leMemoriaSemDeslocamento(subtrai32(sp, 1)), UsoArquivo::LEITURA, mensagens::LEITURA_ARQUIVO_NAO_ABERTO)
             .fluxo;
    std::string texto;
    bool fimLinha = false;
    while (static_cast<int32_t>(texto.size()) < maximo) {
        const int c = leCaractereTexto(fluxo);
        if (c == FIM) break;
        if (c == LINE_FEED) {
            fimLinha = true;
            break;
        }
        texto.push_back(static_cast<char>(c));
    }
    if (operando(2) == fimLinhaLeitura::TERMINAR && !fimLinha) pulaLinha(fluxo);
    guardaStringMemoria(alvo, texto, maximo);
    sp = subtrai32(sp, 2);
    pc = soma32(pc, 3);
}

// WRITEARQ kind: file address, value -> file address; WRITEFORMATARQ kind:
// file address, value, width -> file address. Kind 5 of WRITEARQ (the line
// end) has no value. Unknown kinds write nothing and pop only the width.
void Interpretador::executaWriteArq(int32_t codigo) {
    const int32_t tipo = operando(1);
    const bool comLargura = static_cast<CodigoInstrucao>(codigo) == CodigoInstrucao::WRITEFORMATARQ;
    const int32_t largura = comLargura ? desempilha() : 0;
    std::string texto;
    switch (tipo) {
    case tipoEscrita::INTEIRO:
    case tipoEscrita::CARACTERE:
    case tipoEscrita::BOOLEANO:
    case tipoEscrita::PONTEIRO: texto = textoPalavraEscrita(tipo, desempilha()).value_or(""); break;
    case tipoEscrita::REAL: texto = realParaTexto(desempilhaReal(), 0); break;
    case tipoEscrita::FIM_LINHA:
        if (!comLargura) {
            texto = "\n";
            break;
        }
        [[fallthrough]];
    default: pc = soma32(pc, 2); return;
    }
    ArquivoAberto& arquivo = arquivoDaVariavel(topo(), UsoArquivo::ESCRITA, mensagens::ESCRITA_ARQUIVO_NAO_ABERTO);
    erroArquivo = escreveCampo(*arquivo.fluxo, texto, largura);
    pc = soma32(pc, 2);
}

// WRITEARQSTR: file address, string -> file address; WRITEFORMATSTRARQ: file
// address, string, width -> file address.
void Interpretador::executaWriteArqStr(int32_t codigo) {
    const bool comLargura = static_cast<CodigoInstrucao>(codigo) == CodigoInstrucao::WRITEFORMATSTRARQ;
    const int32_t largura = comLargura ? desempilha() : 0;
    desempilhaString(textoTemporario);
    ArquivoAberto& arquivo = arquivoDaVariavel(topo(), UsoArquivo::ESCRITA, mensagens::ESCRITA_ARQUIVO_NAO_ABERTO);
    erroArquivo = escreveCampo(*arquivo.fluxo, textoTemporario, largura);
    pc = soma32(pc, 1);
}

// WRITEFORMATREALARQ: file address, real, width, decimals -> file address.
void Interpretador::executaWriteFormatRealArq() {
    const int32_t casas = desempilha();
    const int32_t largura = desempilha();
    const double valor = desempilhaReal();
    ArquivoAberto& arquivo = arquivoDaVariavel(topo(), UsoArquivo::ESCRITA, mensagens::ESCRITA_ARQUIVO_NAO_ABERTO);
    int64_t zerosFinais = 0;
    const std::string texto = textoRealFixo(valor, casas, zerosFinais);
    erroArquivo = escreveCampo(*arquivo.fluxo, texto, largura, zerosFinais);
    pc = soma32(pc, 1);
}

// ---------------------------------------------------------------------------
// Typed files

// READARQB deslocamento tamanho: file address, target address -> the same,
// one scalar component stored at the word deslocamento of the target.
void Interpretador::executaReadArqB() {
    const int32_t deslocamento = operando(1);
    const int32_t tamanho = operando(2);
    const int32_t alvo = topo();
    FluxoArquivo& fluxo =
        *arquivoDaVariavel(leMemoriaSemDeslocamento(subtrai32(sp, 1)), UsoArquivo::QUALQUER, mensagens::LEITURA_ARQUIVO_NAO_ABERTO)
             .fluxo;
    switch (tamanho) {
    case 1:
    case tamanhoComponente::SHORTINT: {
        const int c = fluxo.leByte();
        int32_t valor = c == FIM ? BYTE_ALEM_DO_FIM : c;
        if (c != FIM && tamanho == tamanhoComponente::SHORTINT) valor = static_cast<int8_t>(c);
        escreveMemoria(alvo, deslocamento, valor);
        break;
    }
    case 2:
    case tamanhoComponente::WORD: {
        const uint32_t bytes = leBytesBaixoPrimeiro(fluxo, 2);
        escreveMemoria(alvo, deslocamento,
                       tamanho == 2 ? int32_t{static_cast<int16_t>(bytes)} : static_cast<int32_t>(bytes));
        break;
    }
    case 4: escreveMemoria(alvo, deslocamento, static_cast<int32_t>(leBytesBaixoPrimeiro(fluxo, 4))); break;
    case static_cast<int32_t>(BYTES_REAL48): {
        std::array<uint8_t, BYTES_REAL48> bytes{};
        for (uint8_t& byte : bytes) {
            const int c = fluxo.leByte();
            byte = c == FIM ? 0 : static_cast<uint8_t>(c);
        }
        int32_t palavras[2];
        separaReal(real48ParaReal(bytes.data()), palavras);
        escreveMemoria(alvo, deslocamento, palavras[1]);
        escreveMemoria(alvo, soma32(deslocamento, 1), palavras[0]);
        break;
    }
    default: break;
    }
    pc = soma32(pc, 3);
}

// READARQB_STR deslocamento maxLen: file address, target address -> the
// same, a string component stored at the word deslocamento of the target.
// A length byte above maxLen (a file of another layout) is cut to maxLen.
void Interpretador::executaReadArqBStr() {
    const int32_t deslocamento = operando(1);
    const int32_t maximo = std::clamp(operando(2), 0, MAXIMO_CARACTERES_CADEIA);
    const int32_t alvo = topo();
    FluxoArquivo& fluxo =
        *arquivoDaVariavel(leMemoriaSemDeslocamento(subtrai32(sp, 1)), UsoArquivo::QUALQUER, mensagens::LEITURA_ARQUIVO_NAO_ABERTO)
             .fluxo;
    const int comprimento = fluxo.leByte();
    escreveMemoria(alvo, deslocamento, comprimento == FIM ? 0 : std::min(comprimento, maximo));
    int32_t ultimo = BYTE_ALEM_DO_FIM;
    for (int32_t i = 1; i <= maximo; ++i) {
        const int c = fluxo.leByte();
        if (c != FIM) ultimo = c;
        escreveMemoria(alvo, soma32(deslocamento, i), ultimo);
    }
    pc = soma32(pc, 3);
}

// WRITEARQB celulas deslocamento tamanho: file address, the element's
// celulas words -> the same; one scalar component written.
void Interpretador::executaWriteArqB() {
    const int32_t base = subtrai32(sp, operando(1));
    const int32_t componente = soma32(soma32(base, 1), operando(2));
    const int32_t tamanho = std::abs(operando(3));
    std::string bytes;
    if (tamanho == 1 || tamanho == 2 || tamanho == 4) {
        bytes = bytesBaixoPrimeiro(static_cast<uint32_t>(leMemoriaSemDeslocamento(componente)), tamanho);
    } else if (tamanho == static_cast<int32_t>(BYTES_REAL48)) {
        const double valor = juntaReal(leMemoriaSemDeslocamento(soma32(componente, 1)), leMemoriaSemDeslocamento(componente));
        if (!cabeEmReal48(valor)) geraErroExecucao(deUtf8(mensagens::REAL_FORA_FAIXA_ARQUIVO));
        const std::array<uint8_t, BYTES_REAL48> real48 = realParaReal48(valor);
        bytes.assign(real48.begin(), real48.end());
    }
    ArquivoAberto& arquivo = arquivoDaVariavel(leMemoriaSemDeslocamento(base), UsoArquivo::QUALQUER,
                                               mensagens::ESCRITA_ARQUIVO_NAO_ABERTO);
    erroArquivo = arquivo.fluxo->escreve(bytes);
    pc = soma32(pc, 4);
}

// WRITEARQB_STR celulas deslocamento maxLen: the string component written as
// its length byte and maxLen characters, zeros after its text.
void Interpretador::executaWriteArqBStr() {
    const int32_t base = subtrai32(sp, operando(1));
    const int32_t componente = soma32(soma32(base, 1), operando(2));
    const int32_t maximo = std::clamp(operando(3), 0, MAXIMO_CARACTERES_CADEIA);
    const int32_t comprimento = std::clamp(leMemoriaSemDeslocamento(componente), 0, maximo);
    std::string bytes(static_cast<size_t>(maximo) + 1, '\0');
    bytes[0] = static_cast<char>(comprimento);
    for (int32_t i = 1; i <= comprimento; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(leMemoriaSemDeslocamento(soma32(componente, i)));
    ArquivoAberto& arquivo = arquivoDaVariavel(leMemoriaSemDeslocamento(base), UsoArquivo::QUALQUER,
                                               mensagens::ESCRITA_ARQUIVO_NAO_ABERTO);
    erroArquivo = arquivo.fluxo->escreve(bytes);
    pc = soma32(pc, 4);
}

}  // namespace tabulix
