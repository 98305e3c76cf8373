program nbody;
const
  N = 5;
  PASSOS = 200000;
var
  x, y, z, vx, vy, vz, m: array[1..N] of real;
  i, j, passo: integer;
  dx, dy, dz, d2, mag, dt, e: real;
begin
  dt := 0.01;
  for i := 1 to N do
  begin
    x[i] := i;
    y[i] := i * 0.5;
    z[i] := -i * 0.25;
    vx[i] := 0.0;
    vy[i] := 0.01 * i;
    vz[i] := 0.0;
    m[i] := 1.0 / i;
  end;
  for passo := 1 to PASSOS do
  begin
    for i := 1 to N - 1 do
      for j := i + 1 to N do
      begin
        dx := x[i] - x[j];
        dy := y[i] - y[j];
        dz := z[i] - z[j];
        d2 := dx * dx + dy * dy + dz * dz + 0.01;
        mag := dt / (d2 * sqrt(d2));
        vx[i] := vx[i] - dx * m[j] * mag;
        vy[i] := vy[i] - dy * m[j] * mag;
        vz[i] := vz[i] - dz * m[j] * mag;
        vx[j] := vx[j] + dx * m[i] * mag;
        vy[j] := vy[j] + dy * m[i] * mag;
        vz[j] := vz[j] + dz * m[i] * mag;
      end;
    for i := 1 to N do
    begin
      x[i] := x[i] + dt * vx[i];
      y[i] := y[i] + dt * vy[i];
      z[i] := z[i] + dt * vz[i];
    end;
  end;
  e := 0.0;
  for i := 1 to N do
    e := e + m[i] * (vx[i] * vx[i] + vy[i] * vy[i] + vz[i] * vz[i]);
  writeln(e:0:9);
end.
