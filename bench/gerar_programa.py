#!/usr/bin/env python3
"""Writes a Pascal program of about N lines that looks like a student's work.

Many subprograms, each declaring locals with the names students reuse
(i, j, a, t, s, ...), with loops, ifs, assignments, calls of earlier
subprograms and writeln; global constants, records, arrays and a linked
list's node type. The program compiles without errors and the same N always
gives the same text. It is written to be compiled, not run: its calls of
earlier subprograms fan out.

Use: gerar_programa.py LINHAS [ARQUIVO]   (standard output without ARQUIVO)
"""

import random
import sys

CABECALHO = """program Gerado;
{ Programa gerado para medir a velocidade do compilador. }
const
  MAXIMO = 100;
  TAXA = 0.5;
  TITULO = 'Tabulix';
type
  PNo = ^TNo;
  TNo = record
    valor: integer;
    prox: PNo;
  end;
  TPonto = record
    x, y: integer;
  end;
  TAluno = record
    nome: string;
    nota: real;
    idade: integer;
    ativo: boolean;
  end;
  TVetor = array[1..MAXIMO] of integer;
  TTurma = array[1..30] of TAluno;
var
  v: TVetor;
  turma: TTurma;
  p: TPonto;
  total, contador: integer;
  media: real;
  nomeGlobal: string;
"""


class Gerador:
    def __init__(self, semente):
        self.r = random.Random(semente)
        self.linhas = []
        self.funcoes = []        # functions already written: (name, parameter count)
        self.procedimentos = []  # procedures already written
        self.n = 0

    def emite(self, texto, recuo=0):
        self.linhas.append("  " * recuo + texto)

    def expressao_inteira(self, vars_int, profundidade=0):
        r = self.r
        escolha = r.randrange(10)
        if profundidade > 1 or escolha < 3:
            return r.choice(vars_int + [str(r.randrange(1, 50))])
        if escolha < 5:
            return "%s %s %s" % (self.expressao_inteira(vars_int, profundidade + 1), r.choice(["+", "-", "*"]),
                                 self.expressao_inteira(vars_int, profundidade + 1))
        if escolha < 6:
            return "(%s) mod %d" % (self.expressao_inteira(vars_int, profundidade + 1), r.randrange(2, 9))
        if escolha < 7:
            return "v[(%s mod MAXIMO + MAXIMO) mod MAXIMO + 1]" % r.choice(vars_int)
        if escolha < 8 and self.funcoes:
            nome, _ = r.choice(self.funcoes)
            return "%s(%s, %s)" % (nome, r.choice(vars_int), self.expressao_inteira(vars_int, 2))
        return "(%s + 1) div 2" % r.choice(vars_int)

    def condicao(self, vars_int):
        r = self.r
        c = "%s %s %s" % (r.choice(vars_int), r.choice(["<", ">", "=", "<>", "<=", ">="]),
                          self.expressao_inteira(vars_int, 1))
        if r.randrange(4) == 0:
            c = "(%s) and (%s > 0)" % (c, r.choice(vars_int))
        return c

    def comando(self, vars_int, recuo, profundidade):
        """Writes one statement (possibly several lines); no trailing semicolon."""
        r = self.r
        escolha = r.randrange(20)
        # Loop counters (i, j, t) are only read: every loop ends.
        alvos = [v for v in vars_int if v not in ("i", "j", "t")]
        if profundidade < 2 and escolha < 3:
            var = ["i", "j"][profundidade]
            self.emite("for %s := 1 to %d do" % (var, r.randrange(2, 20)), recuo)
            self.emite("begin", recuo)
            self.bloco(vars_int, recuo + 1, profundidade + 1, r.randrange(1, 4))
            self.emite("end", recuo)
        elif profundidade < 2 and escolha < 5:
            self.emite("if %s then" % self.condicao(vars_int), recuo)
            self.emite("begin", recuo)
            self.bloco(vars_int, recuo + 1, profundidade + 1, r.randrange(1, 3))
            if r.randrange(2):
                self.emite("end", recuo)
                self.emite("else", recuo)
                self.emite("begin", recuo)
                self.bloco(vars_int, recuo + 1, profundidade + 1, r.randrange(1, 3))
            self.emite("end", recuo)
        elif profundidade < 2 and escolha < 6:
            self.emite("while t < %d do" % r.randrange(5, 50), recuo)
            self.emite("begin", recuo)
            self.emite("t := t + 1;", recuo + 1)
            self.bloco(vars_int, recuo + 1, profundidade + 1, r.randrange(1, 3))
            self.emite("end", recuo)
        elif escolha < 11:
            self.emite("%s := %s" % (r.choice(alvos), self.expressao_inteira(vars_int)), recuo)
        elif escolha < 12:
            self.emite("v[(%s mod MAXIMO + MAXIMO) mod MAXIMO + 1] := %s" % (r.choice(vars_int), self.expressao_inteira(vars_int)), recuo)
        elif escolha < 13:
            self.emite("turma[(%s mod 30 + 30) mod 30 + 1].nota := %s * TAXA" % (r.choice(vars_int), r.choice(vars_int)), recuo)
        elif escolha < 14:
            self.emite("p.x := %s; p.y := p.x - %s" % (r.choice(vars_int), r.choice(vars_int)), recuo)
        elif escolha < 15:
            self.emite("s := s + 'a'", recuo)
        elif escolha < 17:
            self.emite("writeln('%s = ', %s)" % (r.choice(["valor", "soma", "resultado", "x"]), r.choice(vars_int)),
                       recuo)
        elif escolha < 19 and self.procedimentos:
            self.emite("%s(%s)" % (r.choice(self.procedimentos), r.choice(vars_int)), recuo)
        else:
            self.emite("total := total + %s" % r.choice(vars_int), recuo)

    def bloco(self, vars_int, recuo, profundidade, quantidade):
        for k in range(quantidade):
            inicio = len(self.linhas)
            self.comando(vars_int, recuo, profundidade)
            if k + 1 < quantidade:
                self.linhas[-1] += ";"

    def subprograma(self):
        r = self.r
        self.n += 1
        funcao = r.randrange(3) == 0
        locais = ["i", "j", "a", "t"] + r.sample(["b", "c", "k", "n", "soma", "aux", "x", "y"], r.randrange(0, 3))
        if funcao:
            nome = "calcula%d" % self.n
            self.emite("function %s(a0, b0: integer): integer;" % nome)
        else:
            nome = "processa%d" % self.n
            self.emite("procedure %s(n0: integer);" % nome)
        self.emite("var")
        self.emite("  %s: integer;" % ", ".join(locais))
        self.emite("  s: string;")
        if r.randrange(4) == 0:
            self.emite("  q: TPonto;")
        lista = r.randrange(4) == 0
        if lista:
            self.emite("  no: PNo;")
        self.emite("begin")
        params = ["a0", "b0"] if funcao else ["n0"]
        vars_int = locais + params + ["total", "contador"]
        self.emite("t := 0; s := '';", 1)
        if lista:
            self.emite("no := nil;", 1)
            self.emite("while no <> nil do", 1)
            self.emite("begin", 1)
            self.emite("total := total + no^.valor;", 2)
            self.emite("no := no^.prox", 2)
            self.emite("end;", 1)
        for nomevar in locais:
            if nomevar != "t":
                self.emite("%s := %d;" % (nomevar, r.randrange(0, 10)), 1)
        self.bloco(vars_int, 1, 0, r.randrange(3, 9))
        if funcao:
            self.linhas[-1] += ";"
            self.emite("%s := %s" % (nome, r.choice(vars_int)), 1)
        self.emite("end;")
        self.emite("")
        if funcao:
            self.funcoes.append((nome, 2))
        else:
            self.procedimentos.append(nome)
        # Calls name only the most recent subprograms, as a student's code does.
        del self.funcoes[:-20]
        del self.procedimentos[:-20]


def gerar(linhas_alvo):
    g = Gerador(linhas_alvo)
    g.linhas.extend(CABECALHO.rstrip("\n").split("\n"))
    g.emite("")
    rodape = 12
    while len(g.linhas) < linhas_alvo - rodape - 150:
        g.subprograma()
    g.emite("begin")
    g.emite("total := 0; contador := 0; media := 0; nomeGlobal := TITULO;", 1)
    g.emite("for contador := 1 to MAXIMO do", 1)
    g.emite("v[contador] := contador * 2;", 2)
    chamadas = [p for p in g.procedimentos]
    while len(g.linhas) < linhas_alvo - 4:
        if chamadas:
            g.emite("%s(%d);" % (g.r.choice(chamadas), g.r.randrange(10)), 1)
        else:
            g.emite("total := total + 1;", 1)
    g.emite("p.x := total; p.y := contador;", 1)
    g.emite("media := total / MAXIMO;", 1)
    g.emite("writeln(nomeGlobal, ': ', total, ' ', media:0:2)", 1)
    g.emite("end.")
    return "\n".join(g.linhas) + "\n"


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write(__doc__)
        sys.exit(2)
    texto = gerar(int(sys.argv[1]))
    if len(sys.argv) == 3:
        with open(sys.argv[2], "w", encoding="utf-8") as arquivo:
            arquivo.write(texto)
    else:
        sys.stdout.write(texto)


if __name__ == "__main__":
    main()
