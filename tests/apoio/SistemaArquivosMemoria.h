// A file system in memory for the machine's tests: files are byte strings
// keyed by full path, folders a set of paths. A test reads and writes them
// directly, and can make the next opening fail with a chosen error (the
// failures a real disk gives only with effort: too many open files, a
// refused permission).
#pragma once

#include "vm/SistemaArquivos.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace tabulix::teste {

// Each file's bytes sit behind a shared_ptr that every stream opened on it shares, so writes
// through one stream are seen by the others and by conteudo. grava and opening in CRIACAO mode put
// in a new string, and streams opened before keep the old one.
class SistemaArquivosMemoria final : public SistemaArquivos {
public:
    // Only "/" and the initial folder exist at first. Any other folder must be added to pastas or
    // made with criaPasta under an existing parent.
    explicit SistemaArquivosMemoria(std::string inicial = "/tmp") : inicial(std::move(inicial)) {
        pastas.insert("/");
        pastas.insert(this->inicial);
    }

    // The bytes of a file; empty when it does not exist.
    std::string conteudo(const std::string& caminho) const {
        // Returns a copy, so a test can compare it while streams go on writing.
        const auto arquivo = arquivos.find(caminho);
        return arquivo == arquivos.end() ? std::string() : *arquivo->second;
    }
    void grava(const std::string& caminho, std::string bytes) {
        arquivos[caminho] = std::make_shared<std::string>(std::move(bytes));
    }
    bool existe(const std::string& caminho) const { return arquivos.contains(caminho) || pastas.contains(caminho); }

    // Public so a test can add folders directly. Folders added this way skip the parent check that
    // criaPasta makes.
    std::set<std::string> pastas;
    // The error of the next opening, which then fails.
    ErroArquivo proximaAberturaFalha = ErroArquivo::NENHUM;

    std::unique_ptr<FluxoArquivo> abre(const std::string& caminho, ModoAbertura modo, ErroArquivo& erro) override {
        // std::exchange consumes the scripted failure whatever it is, so only the next opening
        // fails and the one after behaves normally.
        erro = std::exchange(proximaAberturaFalha, ErroArquivo::NENHUM);
        if (erro != ErroArquivo::NENHUM) return nullptr;
        if (pastas.contains(caminho)) {
            erro = ErroArquivo::ACESSO_NEGADO;
            return nullptr;
        }
        // Only LEITURA_ESCRITA requires the file to exist already. Any other mode, in an existing
        // folder, creates the file empty.
        if (!pastas.contains(pai(caminho)) || (modo == ModoAbertura::LEITURA_ESCRITA && !arquivos.contains(caminho))) {
            erro = ErroArquivo::NAO_ENCONTRADO;
            return nullptr;
        }
        // operator[] inserts a null pointer for a new path, and the next line turns it into an
        // empty string. CRIACAO also replaces an existing file with an empty one.
        auto& bytes = arquivos[caminho];
        if (!bytes || modo == ModoAbertura::CRIACAO) bytes = std::make_shared<std::string>();
        return std::make_unique<Fluxo>(bytes, modo == ModoAbertura::ACRESCIMO);
    }
    ErroArquivo verificaExistencia(const std::string& caminho) override {
        return existe(caminho) ? ErroArquivo::NENHUM : ErroArquivo::NAO_ENCONTRADO;
    }
    ErroArquivo verificaPasta(const std::string& caminho) override {
        return pastas.contains(caminho) ? ErroArquivo::NENHUM : ErroArquivo::NAO_ENCONTRADO;
    }
    ErroArquivo apaga(const std::string& caminho) override {
        if (pastas.contains(caminho)) return ErroArquivo::ACESSO_NEGADO;
        return arquivos.erase(caminho) ? ErroArquivo::NENHUM : ErroArquivo::NAO_ENCONTRADO;
    }
    ErroArquivo renomeia(const std::string& de, const std::string& para) override {
        // Only files can be renamed. The destination's folder must exist, and any existing file or
        // folder there refuses the rename.
        if (!arquivos.contains(de) || !pastas.contains(pai(para))) return ErroArquivo::NAO_ENCONTRADO;
        if (existe(para)) return ErroArquivo::ACESSO_NEGADO;
        // The same shared_ptr moves to the new name, so streams open on the file keep working on
        // it after the rename.
        arquivos[para] = arquivos[de];
        arquivos.erase(de);
        return ErroArquivo::NENHUM;
    }
    ErroArquivo criaPasta(const std::string& caminho) override {
        // An existing file of that name also refuses. Because the parent must already exist,
        // nested folders are made one level at a time.
        if (existe(caminho)) return ErroArquivo::ACESSO_NEGADO;
        if (!pastas.contains(pai(caminho))) return ErroArquivo::NAO_ENCONTRADO;
        pastas.insert(caminho);
        return ErroArquivo::NENHUM;
    }
    ErroArquivo removePasta(const std::string& caminho) override {
        if (!pastas.contains(caminho)) return ErroArquivo::NAO_ENCONTRADO;
        // The trailing '/' keeps "/tmp/ab" from counting as inside "/tmp/a". Only an empty folder
        // is removed.
        const std::string prefixo = caminho + "/";
        auto dentro = [&prefixo](const std::string& p) { return p.starts_with(prefixo); };
        if (std::any_of(pastas.begin(), pastas.end(), dentro) ||
            std::any_of(arquivos.begin(), arquivos.end(), [&](const auto& a) { return dentro(a.first); }))
            return ErroArquivo::ACESSO_NEGADO;
        pastas.erase(caminho);
        return ErroArquivo::NENHUM;
    }
    std::string pastaInicial() override { return inicial; }

private:
    class Fluxo final : public FluxoArquivo {
    public:
        Fluxo(std::shared_ptr<std::string> bytes, bool acrescimo) : bytes(std::move(bytes)), acrescimo(acrescimo) {}
        int leByte() override {
            // An append stream reads nothing. Reading at or past the end gives FIM.
            if (acrescimo || posicaoAtual >= static_cast<int64_t>(bytes->size())) return FIM;
            // Converted through uint8_t, so bytes above 127 come back as 128..255.
            return static_cast<uint8_t>((*bytes)[static_cast<size_t>(posicaoAtual++)]);
        }
        ErroArquivo escreve(std::string_view novos) override {
            // An append stream always writes at the current end, whatever posiciona set.
            if (acrescimo) posicaoAtual = static_cast<int64_t>(bytes->size());
            const auto inicio = static_cast<size_t>(posicaoAtual);
            // Writing past the end fills the gap with zero bytes: with size 3 and position 5,
            // writing "ab" leaves size 7 with bytes 3 and 4 zero.
            if (bytes->size() < inicio + novos.size()) bytes->resize(inicio + novos.size(), '\0');
            bytes->replace(inicio, novos.size(), novos);
            posicaoAtual += static_cast<int64_t>(novos.size());
            return ErroArquivo::NENHUM;
        }
        int64_t posicao() override { return posicaoAtual; }
        // A position beyond the end is accepted; only a negative one fails.
        ErroArquivo posiciona(int64_t byte) override {
            if (byte < 0) return ErroArquivo::OUTRO;
            posicaoAtual = byte;
            return ErroArquivo::NENHUM;
        }
        int64_t tamanho() override { return static_cast<int64_t>(bytes->size()); }
        // Closing changes nothing: the bytes stay in arquivos and can still be read through
        // conteudo.
        ErroArquivo fecha() override { return ErroArquivo::NENHUM; }

    private:
        std::shared_ptr<std::string> bytes;
        bool acrescimo;
        int64_t posicaoAtual = 0;
    };

    // "/tmp/x" gives "/tmp", "/x" gives "/", and a path with no '/' also gives "/".
    static std::string pai(const std::string& caminho) {
        const size_t barra = caminho.rfind('/');
        return barra == 0 || barra == std::string::npos ? std::string("/") : caminho.substr(0, barra);
    }

    std::string inicial;
    std::map<std::string, std::shared_ptr<std::string>> arquivos;
};

}  // namespace tabulix::teste
