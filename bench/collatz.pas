program collatz;
var
  i, n, passos, maior, melhor: integer;
begin
  maior := 0;
  melhor := 0;
  for i := 1 to 100000 do
  begin
    n := i;
    passos := 0;
    while n <> 1 do
    begin
      if n mod 2 = 0 then
        n := n div 2
      else
        n := 3 * n + 1;
      passos := passos + 1;
    end;
    if passos > maior then
    begin
      maior := passos;
      melhor := i;
    end;
  end;
  writeln(melhor, ' ', maior);
end.
